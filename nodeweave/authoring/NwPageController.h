#pragma once
// The page's state as data, without widgets: the mode (work, position,
// reader), the selection as handles, and the state of every command of the
// menu table (enabled, visible, checked). The main window only applies this
// state: a menu item and every tool-bar or palette button of one command
// take their state from the same entry, so they never disagree. Commands
// change the state here and nowhere else.

#include "XeHandle.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class XeDocumentController;
class classNavigator;

class NwPageController : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Work, Position, Reader };
    Q_ENUM(Mode)

    struct CommandState
    {
        bool enabled = false;   // never true for a command this build does not carry out
        bool visible = true;    // menu items and menus; buttons stay and are disabled
        bool checked = false;
    };

    explicit NwPageController(QObject *parent = nullptr);

    // --- mode
    Mode mode() const { return mMode; }
    bool positionMode() const { return mMode == Mode::Position; }
    // Position mode on from work mode, off back to work mode; reader mode
    // has no position mode and is left alone.
    void setPositionMode(bool on);
    void setMode(Mode mode);

    // --- selection
    const QList<XeObjectHandle> &selection() const { return mSelection; }
    // Selects `object`, alone or added to the selection.
    void select(const XeObjectHandle &object, bool add = false);
    void clearSelection();
    // Keeps the selection true to the document: cleared when the page
    // leaves its node, an object that is gone dropped from it.
    void follow(const XeDocumentController &document, const classNavigator &navigator);

    // --- commands (names of NwMenuTable: items, menus and tool commands)
    CommandState state(const QString &name) const { return mStates.value(name); }
    bool isEnabled(const QString &name) const { return state(name).enabled; }
    // Enables `name` only when the table says this build carries it out.
    void setEnabled(const QString &name, bool on);
    void setVisible(const QString &name, bool on);
    void setChecked(const QString &name, bool on);
    // The full menus of an open document, or the reduced ones without.
    void setFullMenu(bool on);
    bool fullMenu() const { return mFullMenu.value_or(false); }
    // Every top menu but the hidden button menu shown, or none (reader mode).
    void showAllMenus(bool on);

signals:
    void modeChanged(NwPageController::Mode mode);
    void selectionChanged();
    void commandStateChanged(const QString &name);
    void fullMenuChanged(bool on);

private:
    void update(const QString &name, const CommandState &state);
    void dropVanished(const XeDocumentController &document);

    Mode mMode = Mode::Work;
    QList<XeObjectHandle> mSelection;
    QHash<QString, CommandState> mStates;
    std::optional<bool> mFullMenu;   // nothing until the first setFullMenu
};
