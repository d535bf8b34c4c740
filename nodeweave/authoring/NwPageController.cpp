/*
 * Keeps the page's mode, selection and command states as plain data and emits a signal for each
 * real change, so the main window only mirrors it. Command states are seeded from the menu table
 * and every later change passes through update, which ignores names outside the table and states
 * that did not change; setEnabled also masks the request with the table's available flag. follow
 * connects the navigator and the document so the selection is cleared on a node change or a reset
 * and pruned after node or window edits, while the undo item follows the document's undo
 * availability.
 */
#include "NwPageController.h"

#include "NwMenuTable.h"
#include "XeDocumentController.h"
#include "classNavigator.h"

namespace {
const QString kPosition = QStringLiteral("mnuWinPosition");
const QString kPaletteWork = QStringLiteral("paletteWork");
const QString kPaletteMove = QStringLiteral("paletteMove");
const QString kButtonMenu = QStringLiteral("mnuButton");
const QString kUndo = QStringLiteral("mnuEditUndo");
} // namespace

NwPageController::NwPageController(QObject *parent) : QObject(parent)
{
    // Each table item starts from its table flags: enabled when available, visible unless hidden,
    // checked as the table says.
    for (const XeMenuItem &item : NwMenuTable::items())
        mStates.insert(item.name, {item.available, !item.hidden, item.checked});
    // The work palette starts checked to match the initial Work mode; written directly, so no
    // signal is emitted here.
    mStates[kPaletteWork].checked = true;
    // Enabled by what the page and the clipboards come to hold.
    for (const char *name : {"mnuEditUndo", "mnuEditCut", "mnuEditCopy", "mnuEditPaste", "mnuEditPastenode",
                             "mnuEditPastenodeAll", "mnuEditPastenodeWindows", "mnuEditPastenodeLinks"})
        mStates[QLatin1String(name)].enabled = false;
}

// --- mode

void NwPageController::setMode(Mode mode)
{
    if (mode == mMode)
        return;
    mMode = mode;
    // The position menu item and the move palette are checked only in position mode, the work
    // palette in work and reader mode.
    setChecked(kPosition, mode == Mode::Position);
    setChecked(kPaletteMove, mode == Mode::Position);
    setChecked(kPaletteWork, mode != Mode::Position);
    emit modeChanged(mode);
}

void NwPageController::setPositionMode(bool on)
{
    if (on && mMode == Mode::Work)
        setMode(Mode::Position);
    else if (!on && mMode == Mode::Position)
        setMode(Mode::Work);
}

// --- selection

void NwPageController::select(const XeObjectHandle &object, bool add)
{
    if (!object.IsValid())
        return;
    if (!add)
        mSelection.clear();
    // An object already selected is not added twice, yet selectionChanged is still emitted, also
    // when selecting the one object already selected alone.
    if (!mSelection.contains(object))
        mSelection.append(object);
    emit selectionChanged();
}

void NwPageController::clearSelection()
{
    if (mSelection.isEmpty())
        return;
    mSelection.clear();
    emit selectionChanged();
}

void NwPageController::dropVanished(const XeDocumentController &document)
{
    // removeIf returns how many handles it dropped; the signal goes out only when at least one
    // went.
    const qsizetype dropped
        = mSelection.removeIf([&](const XeObjectHandle &h) { return !document.Model().Contains(h); });
    if (dropped > 0)
        emit selectionChanged();
}

void NwPageController::follow(const XeDocumentController &document, const classNavigator &navigator)
{
    connect(&navigator, &classNavigator::nodeAboutToChange, this, &NwPageController::clearSelection);
    connect(&document, &XeDocumentController::documentReset, this, &NwPageController::clearSelection);
    // The lambda holds document by reference; Qt ends these connections when the document, their
    // sender, is destroyed.
    const auto drop = [this, &document] { dropVanished(document); };
    connect(&document, &XeDocumentController::nodeReplaced, this, drop);
    connect(&document, &XeDocumentController::windowRemoved, this, drop);
    connect(&document, &XeDocumentController::windowEdited, this, drop);
    connect(&document, &XeDocumentController::undoAvailableChanged, this,
            [this](bool available) { setEnabled(kUndo, available); });
}

// --- commands

void NwPageController::update(const QString &name, const CommandState &state)
{
    auto at = mStates.find(name);
    if (at == mStates.end())
        return; // not a command of the table
    // An unchanged state emits no commandStateChanged.
    if (at->enabled == state.enabled && at->visible == state.visible && at->checked == state.checked)
        return;
    *at = state;
    emit commandStateChanged(name);
}

void NwPageController::setEnabled(const QString &name, bool on)
{
    const XeMenuItem *item = NwMenuTable::find(name);
    CommandState s = state(name);
    // Example: asking to enable an item whose table entry is not available leaves it disabled; a
    // name missing from the table gives a null item and update ignores it anyway.
    s.enabled = on && item && item->available;
    update(name, s);
}

void NwPageController::setVisible(const QString &name, bool on)
{
    CommandState s = state(name);
    s.visible = on;
    update(name, s);
}

void NwPageController::setChecked(const QString &name, bool on)
{
    CommandState s = state(name);
    s.checked = on;
    update(name, s);
}

void NwPageController::setFullMenu(bool on)
{
    // mFullMenu is empty until the first call, so that call always runs, even setFullMenu(false).
    if (mFullMenu == on)
        return;
    mFullMenu = on;
    for (const QString &name : NwMenuTable::fullMenuItems())
        setVisible(name, on);
    // The button menu stays hidden in both the full and the reduced menus.
    setVisible(kButtonMenu, false);
    // The main tool bar past "Nuovo" and "Apri" works on an open document.
    for (const XeToolButton &button : NwMenuTable::mainToolBar())
        if (button.index >= 3)
            setEnabled(button.command, on);
    // Undo goes off on both switches; undoAvailableChanged enables it again once the document has
    // an undo state.
    setEnabled(kUndo, false);
    emit fullMenuChanged(on);
}

void NwPageController::showAllMenus(bool on)
{
    for (const XeMenuItem &item : NwMenuTable::items())
        if (item.kind == XeMenuItem::TopMenu)
            setVisible(item.name, on && item.name != kButtonMenu);
}
