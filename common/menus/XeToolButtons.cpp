/*
 * Builds tool bars from button tables. fill walks indices from 1 up to the last entry's index,
 * adding an action for each entry and a separator where no entry has that index. The returned list
 * lines up with the indices. makeBar puts fill's actions on a bar from newBar and connects each
 * one to the callback, using the command that fill stored on the action.
 */
#include "menus/XeToolButtons.h"

#include "menus/XeMenuItem.h"
#include "XeImageList.h"

#include <QAction>
#include <QToolBar>

QList<QAction *> XeToolButtons::fill(QToolBar *bar, const QList<XeToolButton> &table, const XeImageList &images)
{
    QList<QAction *> buttons;
    // The last entry's index sets how many slots there are, so the table is taken as sorted by
    // index, and an empty table gives no buttons. Example: indices 1, 2, 4 give button, button,
    // separator, button.
    const int length = table.isEmpty() ? 0 : table.last().index;
    for (int index = 1; index <= length; ++index) {
        // This is a linear search for each index, and with duplicate indices the first entry wins.
        const auto hit = std::find_if(table.begin(), table.end(), [index](const XeToolButton &b) { return b.index == index; });
        if (hit == table.end()) {
            bar->addSeparator();
            buttons.append(nullptr);
            continue;
        }
        QAction *button = bar->addAction(images.icon(hit->imageKey), hit->toolTip);
        button->setObjectName(QStringLiteral("%1Button%2").arg(bar->objectName()).arg(index));
        button->setToolTip(hit->toolTip);
        button->setProperty("command", hit->command);
        buttons.append(button);
    }
    return buttons;
}

QToolBar *XeToolButtons::newBar(QWidget *owner, const QString &name)
{
    auto *bar = new QToolBar(owner);
    bar->setObjectName(name);
    bar->setIconSize(QSize(16, 16));
    bar->setMovable(false);
    return bar;
}

QToolBar *XeToolButtons::makeBar(QWidget *owner, const QString &name, const QList<XeToolButton> &table,
                                 const XeImageList &images, const std::function<void(const QString &command)> &run)
{
    QToolBar *bar = newBar(owner, name);
    for (QAction *button : fill(bar, table, images)) {
        if (!button)
            continue;
        // The command is read back from the same "command" property that fill set, so the two
        // functions share that key.
        const QString command = button->property("command").toString();
        // run and command are captured by value. With the bar as context, the connection goes away
        // with the bar.
        QObject::connect(button, &QAction::triggered, bar, [run, command] { run(command); });
    }
    return bar;
}
