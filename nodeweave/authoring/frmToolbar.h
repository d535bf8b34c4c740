#pragma once
// The floating insert palette "Tool": the two page modes and the insert
// commands. The main window binds its buttons to their commands like any
// tool-bar button. Closing it by its own close box only hides it.

#include <QWidget>

class QAction;
class QToolBar;
class XeImageList;

class frmToolbar : public QWidget
{
    Q_OBJECT
public:
    frmToolbar(const XeImageList &images, QWidget *owner);

    // Places the palette beside the frame's left edge and shows it.
    void ShowMe(const QRect &frame, bool frameMaximised);
    // 1-based, as the palette counts; nullptr for a separator.
    QAction *button(int index) const;

signals:
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QToolBar *mBar = nullptr;
    QList<QAction *> mButtons; // index - 1
};
