/*
 * Plays script steps against the live Qt widgets and records one "STEP <line> ok" or "STEP <line>
 * failed <reason>" line per step through the scripted services. Each step runs from a single-shot
 * timer, so the event loop and any modal dialog's own loop keep turning between steps. runNext
 * takes the next step: it handles wait and expect itself and passes the rest to runStep. runStep
 * checks a step that may block with refusal before carrying it out with execute. Objects are
 * looked up by object name, in the modal dialog first and then in the visible windows. A mouse
 * press keeps the pressed widget as a grab across later steps, and finished is emitted once when
 * the steps run out.
 */
#include "XeScriptRunner.h"

#include "ui/ScriptedUiServices.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

// Exported by QtGui for its test library: lets a synthetic key press reach
// the shortcut map the way a real one does.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject *o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString &text, bool autorep, ushort count);

namespace {

bool widgetReachable(QWidget *widget)
{
    // isVisible is false when any ancestor is hidden, so this covers the whole chain of parents.
    return widget && widget->isVisible() && widget->isEnabled();
}

bool menuReachable(QMenu *menu, int depth = 0);

// Whether any menu or widget `action` sits in can itself be reached.
bool ownerReachable(const QAction *action, int depth)
{
    // An action can sit in several menus and tool bars at once, and one reachable owner is enough.
    const auto owners = action->associatedObjects();
    for (QObject *owner : owners) {
        // A closed menu is not visible, so a menu is judged through its own menu action rather
        // than as a widget.
        if (auto *menu = qobject_cast<QMenu *>(owner)) {
            if (menuReachable(menu, depth))
                return true;
        } else if (auto *widget = qobject_cast<QWidget *>(owner)) {
            if (widgetReachable(widget))
                return true;
        }
    }
    return false;
}

bool menuReachable(QMenu *menu, int depth)
{
    // Limits the walk to 16 levels of submenus, so a chain of menus that leads back to itself
    // cannot recurse without end.
    if (depth > 16)
        return false;
    QAction *entry = menu->menuAction();
    if (!entry->isVisible() || !entry->isEnabled())
        return false;
    if (entry->associatedObjects().isEmpty())
        return true; // a pop-up menu shown by code
    // Example: for a menu placed in the menu bar, the menu action's owner is the menu bar, so the
    // menu counts as reachable when the bar is visible and enabled.
    return ownerReachable(entry, depth + 1);
}

QObject *findIn(QWidget *root, const QString &name)
{
    if (!root)
        return nullptr;
    // findChild searches only below the root, so the root's own name is checked first.
    if (root->objectName() == name)
        return root;
    // findChild searches the whole tree, and the first match it finds wins.
    return root->findChild<QObject *>(name);
}

bool setIndexByText(QAbstractItemView *view, const QString &item)
{
    QAbstractItemModel *model = view->model();
    if (!model)
        return false;
    QModelIndex found;
    // "#2" picks the third top-level row by position. A number that does not parse or is out of
    // range finds nothing.
    if (item.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const int row = item.mid(1).toInt(&ok);
        if (ok && row >= 0 && row < model->rowCount(view->rootIndex()))
            found = model->index(row, 0, view->rootIndex());
    } else {
        // Otherwise the first item whose display text equals `item` exactly is taken, searched
        // through the whole tree below the root.
        const auto hits = model->match(model->index(0, 0, view->rootIndex()), Qt::DisplayRole, item, 1,
                                       Qt::MatchExactly | Qt::MatchRecursive);
        if (!hits.isEmpty())
            found = hits.first();
    }
    if (!found.isValid())
        return false;
    view->setCurrentIndex(found);
    view->scrollTo(found);
    // setCurrentIndex does not emit clicked, so it is emitted here, letting slots wired to user
    // clicks run.
    emit view->clicked(found);
    return true;
}

bool validKeys(const QString &text)
{
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    bool valid = !sequence.isEmpty();
    // Any part that Qt cannot read as a key makes the whole text invalid; an empty sequence is
    // invalid as well.
    for (int i = 0; valid && i < sequence.count(); ++i)
        valid = sequence[i].key() != Qt::Key_unknown && sequence[i].key() != Qt::Key(0);
    return valid;
}

} // namespace

XeScriptRunner::XeScriptRunner(ScriptedUiServices &ui, QObject *parent) : QObject(parent), mUi(ui) {}

void XeScriptRunner::start()
{
    // With a delay of 0, the first step runs from the event loop after the caller has returned.
    schedule(0);
}

void XeScriptRunner::schedule(int delayMs)
{
    // With this object as context, a pending timer is dropped if the runner is destroyed.
    QTimer::singleShot(delayMs, this, &XeScriptRunner::runNext);
}

void XeScriptRunner::runNext()
{
    if (mNext >= mSteps.size()) {
        // finished is emitted only while no step is inside runStep, and at most once.
        if (!mRunning && !mFinishedSent) {
            mFinishedSent = true;
            emit finished();
        }
        return;
    }
    // mNext moves on before the step runs, so a step that runs inside a nested event loop
    // continues with the next step rather than itself.
    const XeScriptStep step = mSteps.at(mNext++);
    if (step.verb == QLatin1String("wait")) {
        bool ok = false;
        const int ms = step.text.toInt(&ok);
        // Example: "wait abc" or "wait -5" records a failure, and the run carries on after the
        // usual interval.
        mUi.record(ok && ms >= 0 ? QStringLiteral("STEP %1 ok").arg(step.line)
                                 : QStringLiteral("STEP %1 failed tempo non valido").arg(step.line));
        schedule(ok && ms >= 0 ? ms : mInterval);
        return;
    }
    if (step.verb == QLatin1String("expect")) {
        if (!expect(step)) {
            --mNext; // not there yet: the same step again in a moment
            // The same expect step is retried every 50 ms; the time limit is kept in expect.
            schedule(50);
            return;
        }
        schedule(mInterval);
        return;
    }
    // Scheduled first: if the step opens a modal dialog, the next step runs
    // inside that dialog's loop.
    schedule(mInterval);
    // mRunning counts steps still inside runStep, which the end-of-list check above relies on.
    ++mRunning;
    runStep(step);
    --mRunning;
}

bool XeScriptRunner::expect(const XeScriptStep &step)
{
    // mExpecting times one expect step across all its retries. It starts on the first try and is
    // invalidated once the step is recorded, so the next expect starts its own ExpectTimeoutMs.
    if (!mExpecting.isValid())
        mExpecting.start();
    const auto text = shownText(step.name);
    // The expected text only needs to appear somewhere in the shown text.
    const bool seen = text && text->contains(step.text);
    if (!seen && !mExpecting.hasExpired(ExpectTimeoutMs))
        return false;
    mExpecting.invalidate();
    if (seen)
        mUi.record(QStringLiteral("STEP %1 ok").arg(step.line));
    else if (!text)
        mUi.record(QStringLiteral("STEP %1 failed nessun testo in %2").arg(step.line).arg(step.name));
    else
        mUi.record(QStringLiteral("STEP %1 failed %2 mostra: %3").arg(step.line).arg(step.name, ScriptedUiServices::escaped(text->left(200))));
    return true;
}

std::optional<QString> XeScriptRunner::shownText(const QString &name)
{
    QObject *target = findObject(name);
    if (auto *edit = qobject_cast<QLineEdit *>(target))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(target))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(target))
        return button->text();
    if (auto *text = qobject_cast<QTextEdit *>(target))
        return text->toPlainText();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(target))
        return plain->toPlainText();
    // Any other named object counts by the first QTextEdit found below it, such as a container
    // around an editor.
    if (target) {
        if (auto *text = target->findChild<QTextEdit *>())
            return text->toPlainText();
    }
    return std::nullopt;
}

void XeScriptRunner::runStep(const XeScriptStep &step)
{
    // A modal step reports only once it returns; the STEP line is written
    // first so the transcript stays in script order.
    const bool mayBlock = step.verb == QLatin1String("trigger") || step.verb == QLatin1String("click")
        || step.verb == QLatin1String("key") || step.verb == QLatin1String("quit");
    // For steps that may block, refusal first checks what execute would refuse. That way a failure
    // is still recorded before anything runs.
    if (mayBlock) {
        if (const auto why = refusal(step)) {
            mUi.record(QStringLiteral("STEP %1 failed %2").arg(step.line).arg(*why));
            return;
        }
        mUi.record(QStringLiteral("STEP %1 ok").arg(step.line));
        execute(step);
        return;
    }
    // Other steps are not expected to block, so their outcome is recorded after they run.
    const auto failure = execute(step);
    mUi.record(failure ? QStringLiteral("STEP %1 failed %2").arg(step.line).arg(*failure)
                       : QStringLiteral("STEP %1 ok").arg(step.line));
}

std::optional<QString> XeScriptRunner::refusal(const XeScriptStep &step)
{
    // quit is never refused.
    if (step.verb == QLatin1String("quit"))
        return std::nullopt;
    if (step.verb == QLatin1String("key")) {
        if (validKeys(step.text))
            return std::nullopt;
        return QStringLiteral("tasti non validi %1").arg(step.text);
    }
    QObject *target = findObject(step.name);
    if (!target)
        return QStringLiteral("nessun oggetto %1").arg(step.name);
    if (auto *action = qobject_cast<QAction *>(target)) {
        QString why;
        if (reachable(action, &why))
            return std::nullopt;
        return why;
    }
    bool shown = false;
    if (auto *menu = qobject_cast<QMenu *>(target))
        shown = menuReachable(menu);
    else if (auto *button = qobject_cast<QAbstractButton *>(target))
        shown = widgetReachable(button);
    else
        return QStringLiteral("%1 non si può attivare").arg(step.name);
    if (!shown)
        return QStringLiteral("%1 nascosto o disattivato").arg(step.name);
    return std::nullopt;
}

QObject *XeScriptRunner::findObject(const QString &name)
{
    // findChild with an empty name matches any object, so an empty name finds nothing here.
    if (name.isEmpty())
        return nullptr;
    // While a modal dialog is open, it is searched first.
    if (QObject *hit = findIn(QApplication::activeModalWidget(), name))
        return hit;
    const auto windows = QApplication::topLevelWidgets();
    // Visible windows first: a hidden leftover of the same name loses.
    for (QWidget *window : windows)
        if (window->isVisible())
            if (QObject *hit = findIn(window, name))
                return hit;
    // Hidden windows are searched last, so an object in one is still found and refusal can report
    // it as hidden.
    for (QWidget *window : windows)
        if (QObject *hit = findIn(window, name))
            return hit;
    return nullptr;
}

bool XeScriptRunner::reachable(QAction *action, QString *why)
{
    const QString name = action->objectName();
    if (!action->isVisible()) {
        *why = QStringLiteral("%1 nascosto").arg(name);
        return false;
    }
    if (!action->isEnabled()) {
        *why = QStringLiteral("%1 disattivato").arg(name);
        return false;
    }
    if (ownerReachable(action, 0))
        return true;
    *why = QStringLiteral("%1 non raggiungibile").arg(name);
    return false;
}

// "mouse press|move|release|dblclick NAME X Y [shift] [ctrl] [right]": the
// mouse at pixels X, Y of the named widget, delivered to the widget a user
// would hit there. Moves and the release go to the widget that took the
// press, as the real mouse grab does.
std::optional<QString> XeScriptRunner::mouse(const XeScriptStep &step)
{
    // Example: "press canvas 10 20 shift right" presses the right button with Shift at (10, 20) in
    // canvas.
    const QStringList words = step.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const QStringList actions = {QStringLiteral("press"), QStringLiteral("move"), QStringLiteral("release"),
                                        QStringLiteral("dblclick")};
    bool okX = false, okY = false;
    if (words.size() < 4 || !actions.contains(words.at(0)))
        return QStringLiteral("passo mouse non valido %1").arg(step.text);
    const int x = words.at(2).toInt(&okX);
    const int y = words.at(3).toInt(&okY);
    if (!okX || !okY)
        return QStringLiteral("coordinate non valide %1").arg(step.text);
    Qt::KeyboardModifiers keys;
    Qt::MouseButton button = Qt::LeftButton;
    // The extra words may come in any order, and any unknown word fails the step.
    for (qsizetype i = 4; i < words.size(); ++i) {
        const QString &word = words.at(i);
        if (word == QLatin1String("shift"))
            keys |= Qt::ShiftModifier;
        else if (word == QLatin1String("ctrl"))
            keys |= Qt::ControlModifier;
        else if (word == QLatin1String("right"))
            button = Qt::RightButton;
        else
            return QStringLiteral("tasto non valido %1").arg(word);
    }
    auto *named = qobject_cast<QWidget *>(findObject(words.at(1)));
    if (!named)
        return QStringLiteral("%1 non trovato").arg(words.at(1));
    if (!named->isVisible())
        return QStringLiteral("%1 non visibile").arg(words.at(1));
    const QPoint at(x, y);
    const QString &action = words.at(0);
    QWidget *target = nullptr;
    // press and dblclick go to the deepest child under the point, as a real click would. move and
    // release go to the grabbed widget, or to the child under the point when there is no grab.
    if (action == QLatin1String("press") || action == QLatin1String("dblclick") || !mGrab) {
        target = named->childAt(at);
        if (!target)
            target = named;
    } else {
        target = mGrab;
    }
    // The point is mapped through the named widget's window, so it lands in the right place in
    // target even when target is the grabbed widget and not the child under the point.
    const QPointF local = target->mapFrom(named->window(), named->mapTo(named->window(), at));
    const QPointF global = named->mapToGlobal(at);
    auto send = [&](QEvent::Type type, Qt::MouseButton which, Qt::MouseButtons held) {
        QMouseEvent event(type, local, global, which, held, keys);
        QApplication::sendEvent(target, &event);
    };
    if (action == QLatin1String("press")) {
        mGrab = target;
        send(QEvent::MouseButtonPress, button, button);
    } else if (action == QLatin1String("move")) {
        // During a grab, a move reports this step's button as held, so drag handlers see a drag. A
        // right-button drag therefore needs "right" on each move.
        send(QEvent::MouseMove, Qt::NoButton, mGrab ? Qt::MouseButtons(button) : Qt::MouseButtons());
    } else if (action == QLatin1String("release")) {
        send(QEvent::MouseButtonRelease, button, Qt::NoButton);
        mGrab = nullptr;
    } else {
        // A double click sends press, release, double-click and release in that order.
        mGrab = nullptr;
        send(QEvent::MouseButtonPress, button, button);
        send(QEvent::MouseButtonRelease, button, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, button, button);
        send(QEvent::MouseButtonRelease, button, Qt::NoButton);
    }
    return std::nullopt;
}

std::optional<QString> XeScriptRunner::execute(const XeScriptStep &step)
{
    const QString &verb = step.verb;
    static const QStringList known = {QStringLiteral("trigger"), QStringLiteral("click"), QStringLiteral("type"),
                                      QStringLiteral("check"), QStringLiteral("select"), QStringLiteral("key"),
                                      QStringLiteral("answer"), QStringLiteral("wait"), QStringLiteral("quit"),
                                      QStringLiteral("mouse"), QStringLiteral("expect")};
    if (!known.contains(verb))
        return QStringLiteral("passo sconosciuto %1").arg(verb);
    if (verb == QLatin1String("expect")) { // once, without waiting
        const auto text = shownText(step.name);
        if (!text)
            return QStringLiteral("nessun testo in %1").arg(step.name);
        if (!text->contains(step.text))
            return QStringLiteral("%1 mostra: %2").arg(step.name, ScriptedUiServices::escaped(text->left(200)));
        return std::nullopt;
    }
    if (verb == QLatin1String("mouse"))
        return mouse(step);
    if (verb == QLatin1String("answer")) {
        // answer only queues the text with the scripted services and touches no widget.
        mUi.queueAnswer(step.text);
        return std::nullopt;
    }
    if (verb == QLatin1String("quit")) {
        if (mQuit)
            mQuit();
        else
            QApplication::closeAllWindows();
        return std::nullopt;
    }
    if (verb == QLatin1String("key")) {
        const QKeySequence sequence = QKeySequence::fromString(step.text, QKeySequence::PortableText);
        if (!validKeys(step.text))
            return QStringLiteral("tasti non validi %1").arg(step.text);
        // The keys go where a user's keyboard would send them: the focus widget, else the modal
        // dialog, else the active window, else the first visible top-level window that is not a
        // menu.
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeModalWidget();
        if (!target)
            target = QApplication::activeWindow();
        if (!target) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && qobject_cast<QMenu *>(w) == nullptr) {
                    target = w;
                    break;
                }
        }
        if (!target)
            return QStringLiteral("nessuna finestra attiva");
        // A window that is not active still knows which of its widgets
        // has the focus: the keys go there.
        if (target->isWindow() && target->focusWidget())
            target = target->focusWidget();
        for (int i = 0; i < sequence.count(); ++i) {
            const QKeyCombination combo = sequence[i];
            const int key = int(combo.key());
            const auto mods = combo.keyboardModifiers();
            // Only unmodified or shifted keys carry text. Example: "A" carries "A", while "Ctrl+A"
            // carries none.
            const QString text = mods & ~Qt::ShiftModifier ? QString() : QKeySequence(key).toString().left(1);
            // The shortcut override goes first; when a shortcut takes the key, no key press is
            // sent.
            if (qt_sendShortcutOverrideEvent(target, 0, key, mods, QString(), false, 1))
                continue;
            // Keys at or above 0x1000000 are Qt's non-character keys, such as arrows and function
            // keys, so they carry no text.
            QKeyEvent press(QEvent::KeyPress, key, mods, key < 0x1000000 ? text : QString());
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, key, mods, key < 0x1000000 ? text : QString());
            QApplication::sendEvent(target, &release);
        }
        return std::nullopt;
    }

    QObject *target = findObject(step.name);
    if (!target)
        return QStringLiteral("nessun oggetto %1").arg(step.name);

    if (verb == QLatin1String("trigger") || verb == QLatin1String("click")) {
        if (auto *action = qobject_cast<QAction *>(target)) {
            action->trigger();
            return std::nullopt;
        }
        if (auto *menu = qobject_cast<QMenu *>(target)) {
            // Opening a menu is what a user sees; it closes again at once.
            menu->popup(QPoint(0, 0));
            QApplication::processEvents();
            menu->hide();
            return std::nullopt;
        }
        if (auto *button = qobject_cast<QAbstractButton *>(target)) {
            // click emits clicked and toggles a checkable button, as a mouse click does.
            button->click();
            return std::nullopt;
        }
        return QStringLiteral("%1 non si può attivare").arg(step.name);
    }

    if (verb == QLatin1String("type")) {
        auto *widget = qobject_cast<QWidget *>(target);
        if (!widget || !widget->isEnabled())
            return QStringLiteral("%1 disattivato").arg(step.name);
        if (auto *edit = qobject_cast<QLineEdit *>(target)) {
            edit->setText(step.text);
            // setText does not emit textEdited, so these signals are emitted here to let slots
            // wired to user edits run.
            emit edit->textEdited(step.text);
            emit edit->editingFinished();
        } else if (auto *spin = qobject_cast<QSpinBox *>(target)) {
            bool ok = false;
            const int value = step.text.toInt(&ok);
            if (!ok)
                return QStringLiteral("numero non valido %1").arg(step.text);
            // setValue clamps to the spin box's range: "500" on a 0 to 99 box sets 99, and the
            // step still counts as ok.
            spin->setValue(value);
        } else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(target)) {
            bool ok = false;
            const double value = step.text.toDouble(&ok);
            if (!ok)
                return QStringLiteral("numero non valido %1").arg(step.text);
            dspin->setValue(value);
        } else if (auto *combo = qobject_cast<QComboBox *>(target)) {
            // An editable combo takes any text; otherwise the text must match an item exactly.
            if (combo->isEditable())
                combo->setEditText(step.text);
            else if (combo->findText(step.text) >= 0)
                combo->setCurrentIndex(combo->findText(step.text));
            else
                return QStringLiteral("voce assente %1").arg(step.text);
        } else if (auto *text = qobject_cast<QTextEdit *>(target)) {
            // As a user types: over the selection, at the caret, in the
            // caret's format.
            if (text->isReadOnly())
                return QStringLiteral("%1 di sola lettura").arg(step.name);
            text->setFocus();
            text->insertPlainText(step.text);
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(target)) {
            // This replaces all the text, unlike the QTextEdit branch, which inserts at the caret.
            plain->setPlainText(step.text);
        } else {
            return QStringLiteral("%1 non accetta testo").arg(step.name);
        }
        return std::nullopt;
    }

    if (verb == QLatin1String("check")) {
        // Case and surrounding blanks are ignored: "ON" and " off " are accepted.
        const QString state = step.text.trimmed().toLower();
        if (state != QLatin1String("on") && state != QLatin1String("off"))
            return QStringLiteral("stato non valido %1").arg(step.text);
        const bool on = state == QLatin1String("on");
        if (auto *button = qobject_cast<QAbstractButton *>(target)) {
            if (!widgetReachable(button) || !button->isCheckable())
                return QStringLiteral("%1 non si può spuntare").arg(step.name);
            // The button is clicked only when the state differs, so "check x on" run twice leaves
            // x on.
            if (button->isChecked() != on)
                button->click();
            return std::nullopt;
        }
        if (auto *action = qobject_cast<QAction *>(target)) {
            QString why;
            if (!action->isCheckable() || !reachable(action, &why))
                return QStringLiteral("%1 non si può spuntare").arg(step.name);
            if (action->isChecked() != on)
                action->trigger();
            return std::nullopt;
        }
        return QStringLiteral("%1 non si può spuntare").arg(step.name);
    }

    if (verb == QLatin1String("select")) {
        auto *widget = qobject_cast<QWidget *>(target);
        if (!widget || !widget->isEnabled())
            return QStringLiteral("%1 disattivato").arg(step.name);
        if (auto *combo = qobject_cast<QComboBox *>(target)) {
            int index = -1;
            if (step.text.startsWith(QLatin1Char('#'))) {
                bool ok = false;
                // "#0" picks the first item. A negative or too large number, or one that does not
                // parse, leaves a negative index, and the step fails.
                index = step.text.mid(1).toInt(&ok);
                if (!ok || index >= combo->count())
                    index = -1;
            } else {
                index = combo->findText(step.text);
            }
            if (index < 0)
                return QStringLiteral("voce assente %1").arg(step.text);
            combo->setCurrentIndex(index);
            // setCurrentIndex does not emit activated, so it is emitted here for slots wired to a
            // user's choice.
            emit combo->activated(index);
            return std::nullopt;
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(target))
            return setIndexByText(view, step.text) ? std::nullopt
                                                  : std::optional<QString>(QStringLiteral("voce assente %1").arg(step.text));
        return QStringLiteral("%1 non è un elenco").arg(step.name);
    }

    return QStringLiteral("passo sconosciuto %1").arg(verb);
}
