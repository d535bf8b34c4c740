/*
 * Builds model objects for round-trip tests, each with members set to values that differ from one
 * another, so a test can compare the stored bytes or objects after saving and loading. Every file
 * path starts with the given folder, so the clipboard tests can use the same fixture to copy files
 * between two folders. Values that depend on an id or seed keep objects of the same type apart.
 * window() adds buttons, links and fields only when XeWindow's KindHas* checks allow them for that
 * kind. fill() then puts one such window for each kind into the document's first node and adds a
 * second node.
 */
#pragma once
// Builds a document that uses every window kind and every collection, with
// every member away from its default, so that a round trip that drops or
// mixes up any member shows.

#include "FxFixture.h"
#include "XeDocument.h"

#include <QString>

namespace DocumentFixture {

using FxFixture::border;

// The file name follows the seed, as does FxFixture::effect, so two effects with different seeds
// differ in their path as well. For example, seed 3 gives "<folder>/suoni/effetto3.wav".
inline XeFxEffect effect(const QString &folder, int seed)
{
    return FxFixture::effect(folder + QStringLiteral("/suoni/effetto%1.wav").arg(seed), seed);
}

// Several members are derived from id so that the two buttons in one window stay distinct. For
// example, id 2 gives Left 200, ImageFieldId 3, Tag "t|2" and a caption ending in 2.
inline XeButton button(const QString &folder, qint16 id)
{
    XeButton b;
    b.Id = id;
    b.Left = 100 * id;
    b.top = 200;
    b.Width = 1200;
    b.Height = 600;
    // The caption holds accented letters and double quotes, so a save that mangles encoding or
    // quoting changes it.
    b.Caption = QStringLiteral("Avanti è già \"qui\" %1").arg(id);
    b.FontName = QStringLiteral("Times New Roman");
    b.FontSize = 12.5;
    b.FontBold = true;
    b.FontItalic = true;
    b.FontUnderline = true;
    b.FontStrikethru = true;
    b.FontColor = 0xFF;
    b.BackColor = 0xFF00;
    b.Shape = 2;
    b.Transparent = true;
    b.Remanent = true;
    b.UpImage = folder + QStringLiteral("/Pulsanti/su.bmp");
    b.DownImage = folder + QStringLiteral("/Pulsanti/giu.bmp");
    b.MousemoveImage = folder + QStringLiteral("/Pulsanti/sopra.bmp");
    b.Pointer = folder + QStringLiteral("/mano.cur");
    b.SndFile = folder + QStringLiteral("/suoni/click.wav");
    b.AnimEnabled = true;
    b.AnimFrames = {folder + QStringLiteral("/anim/f1.bmp"), folder + QStringLiteral("/anim/f2.bmp")};
    b.AnimInterval = 250;
    b.FxEffect = effect(folder, id);
    // ImageFieldId is set to id + 1 so that it never equals the button's own Id. The cast is
    // needed because the sum is promoted to int.
    b.ImageFieldId = qint16(id + 1);
    b.ImageFieldFile = folder + QStringLiteral("/Pulsanti/anteprima%1.png").arg(id);
    b.CheckButton = true;
    b.Variable = QStringLiteral("Punti");
    b.Value = true;
    b.Tag = QStringLiteral("t|%1").arg(id);
    // The third XeLink argument is the button id, so the links of button 1 and button 2 differ.
    b.Links.Add(XeLink(1, QStringLiteral("3"), id));
    b.Links.Add(XeLink(6, QStringLiteral("0||immagini/a.jpg|suoni/b.wav|3|5|1"), id));
    b.Conditions = QStringLiteral("Punti>10|Punti>5");
    // CondLinks is a list of link sets. The first set holds three identical entries, so a save
    // that merges or drops duplicates changes its size.
    XeLinkSet first;
    first.Add(XeLink(1, QStringLiteral("2")));
    first.Add(XeLink(1000, QString()));
    first.Add(XeLink(1000, QString()));
    first.Add(XeLink(1000, QString()));
    XeLinkSet second;
    second.Add(XeLink(5, QString()));
    b.CondLinks = {first, second};
    return b;
}

// Only Id and the border depend on id. The Text value contains a line break, so multi-line text
// has to survive the round trip.
inline XeTextField textField(qint16 id)
{
    XeTextField f;
    f.Id = id;
    f.Left = 10;
    f.top = 20;
    f.Width = 3000;
    f.Height = 400;
    f.Combo = true;
    f.Text = QStringLiteral("risposta\nsu due righe");
    f.FontName = QStringLiteral("Courier New");
    f.FontSize = 9;
    f.FontBold = true;
    f.FontItalic = true;
    f.FontUnderline = true;
    f.FontColor = 0x123456;
    f.BackColor = 0x654321;
    f.Transparent = true;
    f.Alignment = 2;
    f.MultiLine = true;
    f.Locked = true;
    f.MaxLength = 40;
    f.FxBorder = border(id);
    f.HasLink = true;
    f.Link = XeLink(75, QStringLiteral("Colore?|0|1||1|0|2|rosso|verde|blu"), id);
    f.Tag = QStringLiteral("campo");
    return f;
}

// Only Id and the link depend on id. The border seed 7 and the effect seed 9 are fixed, so both
// image fields built with different ids still share these members.
inline XeImageField imageField(const QString &folder, qint16 id)
{
    XeImageField f;
    f.Id = id;
    f.Left = 30;
    f.top = 40;
    f.Width = 2100;
    f.Height = 1600;
    f.FileName = folder + QStringLiteral("/immagini/campo.png");
    f.Shape = 4;
    f.Stretch = false;
    f.BackColor = 0x10;
    f.Transparent = true;
    f.FxBorder = border(7);
    f.FxEffect = effect(folder, 9);
    f.HasLink = true;
    f.Link = XeLink(90, QString(), id);
    f.Tag = QStringLiteral("anteprima");
    return f;
}

// All seven pictures sit under "<folder>/ScrollBar/<name>". The names "H" and "V" keep the
// horizontal and vertical skins of one window apart.
inline XeScrollSkin skin(const QString &folder, const QString &name)
{
    XeScrollSkin s;
    s.Custom = true;
    const QString base = folder + QStringLiteral("/ScrollBar/") + name;
    s.BackImage = base + QStringLiteral("/back.bmp");
    s.CursorDownImage = base + QStringLiteral("/cd.bmp");
    s.CursorUpImage = base + QStringLiteral("/cu.bmp");
    s.LessDownImage = base + QStringLiteral("/ld.bmp");
    s.LessUpImage = base + QStringLiteral("/lu.bmp");
    s.MoreDownImage = base + QStringLiteral("/md.bmp");
    s.MoreUpImage = base + QStringLiteral("/mu.bmp");
    return s;
}

// One window of `kind` with every window member set.
inline std::unique_ptr<XeWindow> window(const QString &folder, int kind, qint16 id)
{
    // Members tied to id or kind keep the windows in one node distinct. For example, kind 7 with
    // id 17 gives Left 255, top 510 and the file "media/finestra7.dat", which tst_Clipboards looks
    // for.
    auto w = std::make_unique<XeWindow>(kind);
    w->Id = id;
    w->FileName = folder + QStringLiteral("/media/finestra%1.dat").arg(kind);
    w->Left = 15 * id;
    w->top = 30 * id;
    w->Width = 4000;
    w->Height = 3000;
    w->BackColor = 0xABCDEF;
    w->ScrollBars = 3;
    w->TranspBackg = true;
    w->OptLock = true;
    w->FxBorder = border(kind);
    w->FxEffect = effect(folder, kind);
    w->Tag = QStringLiteral("w%1").arg(id);
    w->ScrollVValue = 120;
    w->ScrollHValue = 60;
    w->CustomScrollH = skin(folder, QStringLiteral("H"));
    w->CustomScrollV = skin(folder, QStringLiteral("V"));
    w->ImageMode = 0;
    w->ZoomProp.ActionMode = 2;
    w->ZoomProp.MoveMode = 1;
    w->ZoomProp.ZoomMode = 1;
    w->ZoomProp.Active = true;
    w->ZoomProp.Factor = 1.5;
    w->ZoomProp.GlassesHeight = 900;
    w->ZoomProp.GlassesWidth = 800;
    w->ZoomProp.GlassesFactor = 3.25;
    w->ZoomProp.MoveStep = 25;
    w->ZoomProp.OffsetX = -40;
    w->ZoomProp.OffsetY = 35;
    w->ViewCaptions = false;
    w->FontColor = 0x1;
    w->FrameBorderColor = 0x2;
    w->FrameBorderWidth = 3;
    w->FrameColor = 0x4;
    w->FrameDistance = 50;
    w->FrameWidth = 1700;
    w->Shape = 1;
    w->SelectedTextColor = 0x5;
    w->SelectedSlideColor = 0x6;
    w->SlideHeight = 1100;
    w->SlideWidth = 1300;
    w->Description = QStringLiteral("Descrizione");
    w->OptLoop = true;
    w->OptToolBar = true;
    w->Speed = 150;
    w->StopSound = true;
    w->AutoPlay = true;
    w->Enabled = false;
    w->Query = QStringLiteral("select * from Table_1 WHERE Nome = 'x'");
    // Only kinds for which KindHasButtons is true get buttons. They receive ids 1 and 2, which the
    // clipboard tests select by id.
    if (XeWindow::KindHasButtons(kind)) {
        w->AddButton(button(folder, 1));
        w->AddButton(button(folder, 2));
    }
    // The same applies to links: only kinds for which KindHasLinks is true get them.
    if (XeWindow::KindHasLinks(kind)) {
        w->AddLink(XeLink(1, QStringLiteral("2"), 7), false);
        w->AddLink(XeLink(22, QStringLiteral("0|suoni/a.wav|1"), 7), false);
        w->AddLink(XeLink(19, QStringLiteral("http://example.org|0"), 9), false);
    }
    // Fields follow the same rule: two text fields with ids 1 and 2, and one image field with id
    // 1.
    if (XeWindow::KindHasFields(kind)) {
        w->AddTextField(textField(1));
        w->AddTextField(textField(2));
        w->AddImageField(imageField(folder, 1));
    }
    return w;
}

// Node 1 holds one window of every kind; node 2 is plain and deleted.
inline void fill(XeDocument &doc, const QString &folder)
{
    // The preferences are set first. They are document-wide and do not depend on the nodes added
    // below.
    doc.Prefs.Width = 800;
    doc.Prefs.Height = 600;
    doc.Prefs.BackColor = 0x336699;
    doc.Prefs.ButtonPointer = folder + QStringLiteral("/cursori/mano.cur");
    doc.Prefs.DocPointer = folder + QStringLiteral("/cursori/freccia.cur");
    doc.Prefs.ButtonSound = folder + QStringLiteral("/suoni/click.wav");
    doc.Prefs.FrameSound = folder + QStringLiteral("/suoni/riquadro.wav");
    doc.Prefs.EndImage = folder + QStringLiteral("/immagini/fine.jpg");
    doc.Prefs.EndDuration = 5;
    doc.Prefs.AskOnQuit = false;
    doc.Prefs.Language = 2;
    doc.Prefs.SoundTrack = {folder + QStringLiteral("/suoni/uno.mid"), folder + QStringLiteral("/suoni/due.mid")};
    doc.Prefs.Title = QStringLiteral("Titolo");
    doc.Prefs.Author = QStringLiteral("Autore");
    doc.Prefs.Comment = QStringLiteral("Commento");
    doc.Variables = {QStringLiteral("Punti|12"), QStringLiteral("Nome|Anna")};

    // This is the first node added, so it is the one the tests reach as Nodes(1).
    XeNode *node = doc.AddNode();
    node->SndFile = folder + QStringLiteral("/suoni/nodo.wav");
    node->CanBeFound = false;
    node->Description = QStringLiteral("Inizio|Start");
    node->Prop.NoEffectsOnBack = true;
    node->Prop.Password.Set(QStringLiteral("Segreto"), 10);
    node->Prop.Section = true;
    node->Prop.StopPrevSound = true;
    node->Prop.RndType = 2;
    node->Prop.RndExitNodes = 3;
    node->Prop.StartLink.Add(XeLink(6, QStringLiteral("1|4|testi/a.atx||3||0"), 0));
    node->Prop.StartLink.Add(XeLink(22, QStringLiteral("0|suoni/x.wav|0"), 0));
    // One window is added for each kind from kFirstKind to kLastKind, with id 10 + kind. The first
    // argument is the flag that stored() in tst_Clipboards passes as window.Primary. Here it is
    // false only for the Video window.
    for (int kind = XeWindow::kFirstKind; kind <= XeWindow::kLastKind; ++kind)
        node->AddWindow(kind != XeWindow::Video, window(folder, kind, qint16(10 + kind)));

    // Apart from State, this node keeps its default members, so a deleted node also has to go
    // through the round trip.
    XeNode *second = doc.AddNode();
    second->State = XeNode::Deleted;
}

} // namespace DocumentFixture
