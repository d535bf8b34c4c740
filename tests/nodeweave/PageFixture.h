#pragma once
// The real main window over a node with a background holding buttons and a
// text field, a primary image window and a window only a link shows; steps
// run as a --script run would.

#include "MainWindowRun.h"
#include "NwContext.h"
#include "NwPageEditor.h"
#include "TestEnvironment.h"
#include "XeDocument.h"
#include "XeMoverSet.h"
#include "XeTwips.h"
#include "classAppEnvirom.h"
#include "frmBuilder.h"
#include "frmMain.h"
#include "script/XeScriptRunner.h"
#include "ui/ScriptedUiServices.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <functional>


inline const QString kTitle = QStringLiteral("Arvendo Nodeweave");

inline QRect px(int x, int y, int w, int h)
{
    return XeTwips::FromPixels(QRect(x, y, w, h));
}

// A node with a background holding three buttons and a text field, a
// primary image window and a window only a link shows.
struct Page : MainWindowRun
{
    void fill(int buttons = 3, bool withWindows = true)
    {
        const QString back = picture(QStringLiteral("sfondo.png"), QSize(640, 480), QColor(40, 70, 120));
        const QString photo = picture(QStringLiteral("foto.png"), QSize(200, 150), QColor(200, 90, 30));
        ctx.document.Reset([&](XeDocument &d) {
            d.SetFileName(env.path(QStringLiteral("Corso/corso.dmt")));
            d.Prefs.Width = 640;
            d.Prefs.Height = pageHeight;
            XeNode *node = d.AddNode();
            auto background = std::make_unique<XeWindow>(XeWindow::Background, &d);
            background->FileName = back;
            for (int i = 0; i < buttons; ++i) {
                XeButton b;
                const QRect r = px(20 + i * 140, 20, 100, 40);
                b.Left = r.x(), b.top = r.y(), b.Width = r.width(), b.Height = r.height();
                b.Caption = QStringLiteral("Tasto %1").arg(i + 1);
                background->AddButton(b);
            }
            XeTextField field;
            const QRect f = px(20, 300, 200, 30);
            field.Left = f.x(), field.top = f.y(), field.Width = f.width(), field.Height = f.height();
            background->AddTextField(field);
            if (dress)
                dress(*background);
            node->AddWindow(true, std::move(background));
            if (!withWindows)
                return;
            auto image = std::make_unique<XeWindow>(XeWindow::Image, &d);
            image->FileName = photo;
            if (imageBorder) {
                // A framed image window with a button of its own.
                image->FxBorder.Width = imageBorder;
                XeButton b;
                const QRect br = px(10, 10, 60, 30);
                b.Left = br.x(), b.top = br.y(), b.Width = br.width(), b.Height = br.height();
                image->AddButton(b);
            }
            const QRect r = px(400, 200, 200, 150);
            image->Left = r.x(), image->top = r.y(), image->Width = r.width(), image->Height = r.height();
            if (dress)
                dress(*image);
            node->AddWindow(true, std::move(image));
            auto shown = std::make_unique<XeWindow>(XeWindow::Image, &d);
            shown->FileName = photo;
            node->AddWindow(false, std::move(shown));
        });
        int first = 1;
        QVERIFY(ctx.navigator.JumpToNode(first, true, false));
        mark = ui.transcript().size();
    }

    int imageBorder = 0;   // pixels round the image window, which then has a button
    // Adds to the background and the primary image window before they are shown.
    std::function<void(XeWindow &)> dress;
    int pageHeight = 480;  // pixels

    const XeWindow &window(int index) const { return *ctx.document.Model().Nodes(1)->Win(index); }
    QRect button(int index) const
    {
        const XeButton &b = window(1).Btn().at(index - 1);
        return QRect(b.Left, b.top, b.Width, b.Height);
    }
    QString panel(const char *name) const { return main->findChild<QLabel *>(QLatin1String(name))->text(); }
    int selected() const { return int(main->editor()->SelectedObjects().size()); }
    // Messages and questions since the node was shown.
    QStringList messages() const { return ui.transcript().mid(mark).filter(QRegularExpression(QStringLiteral("^(MESSAGE|QUESTION)"))); }
};

