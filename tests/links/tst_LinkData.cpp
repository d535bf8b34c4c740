// Every data layout written by field name, checked against the exact stored
// string and read back by name; the "|" refusal; what reading tolerates.
#include "links/LinkAction.h"
#include "links/LinkData.h"
#include "TestEnvironment.h"

#include <QTest>

#include <functional>

using namespace LinkField;

using Writer = std::function<bool(LinkData &)>;
using Checker = std::function<void(const LinkData &)>;
// Registering both function types lets QTest carry a writer lambda and a checker lambda as column
// values of one data row.
Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Checker)

class tst_LinkData : public QObject
{
    Q_OBJECT
private slots:
    // Each _data slot fills rows that QTest runs through the slot of the same name.
    void layoutRoundTrip_data();
    void layoutRoundTrip();
    void unknownFieldsSurviveAnEdit();
    void readingTolerates_data();
    void readingTolerates();
    void boolTextForms_data();
    void boolTextForms();
    void separatorRefused_data();
    void separatorRefused();
    void separatorRefusedInList();
    void listReplacesTheTail();
    void filesALinkUses_data();
    void filesALinkUses();
    void fileFieldsLeavingTheFolderAreOutside_data();
    void fileFieldsLeavingTheFolderAreOutside();

private:
    // Lives as long as the test object, so it surrounds every slot.
    TestEnvironment mEnv;
};

// Each row is a writer that sets fields by name on an empty LinkData, the exact pipe-separated
// string that must result, and a checker that reads the fields back from that string.
void tst_LinkData::layoutRoundTrip_data()
{
    QTest::addColumn<Writer>("write");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Checker>("check");

    // A one-field layout stores just the number, with no separator.
    QTest::newRow("0 new node, created")
        << Writer([](LinkData &d) { d.setNumber(NewNode::Node, 7); return true; }) << "7"
        << Checker([](const LinkData &d) { QCOMPARE(d.number(NewNode::Node), 7); });
    // Negative numbers are stored with their sign.
    QTest::newRow("1 jump back a section")
        << Writer([](LinkData &d) { d.setNumber(JumpToNode::Node, -2); return true; }) << "-2"
        << Checker([](const LinkData &d) { QCOMPARE(d.number(JumpToNode::Node), -2); });
    // Fields are stored in layout order, not in the order they are written: the node, set first,
    // still lands after the document name.
    QTest::newRow("2 open document")
        << Writer([](LinkData &d) { d.setNumber(OpenDmt::Node, 3); return d.setText(OpenDmt::Document, "Documenti/altro.dmt"); })
        << "Documenti/altro.dmt|3"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.text(OpenDmt::Document), QStringLiteral("Documenti/altro.dmt"));
               QCOMPARE(d.number(OpenDmt::Node), 3);
           });
    // A whole-string layout: the file name is the entire data, so no separator appears.
    QTest::newRow("3 play path")
        << Writer([](LinkData &d) { return d.setText(PlayPath::File, "percorsi/giro.nav"); }) << "percorsi/giro.nav"
        << Checker([](const LinkData &d) { QCOMPARE(d.text(PlayPath::File), QStringLiteral("percorsi/giro.nav")); });
    // A choice is stored as its number; the second argument of choice is what it returns when the
    // field does not read as one.
    QTest::newRow("4 language")
        << Writer([](LinkData &d) { d.setChoice(Language::Language, LinkLanguage::Spanish); return true; }) << "4"
        << Checker([](const LinkData &d) { QCOMPARE(d.choice(Language::Language, LinkLanguage::Italian), LinkLanguage::Spanish); });
    // Flags are stored as 1 or 0.
    QTest::newRow("5 quit")
        << Writer([](LinkData &d) { d.setNumber(QuitProgram::PauseSeconds, 5); d.setFlag(QuitProgram::AskConfirmation, true); return true; })
        << "5|1"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.number(QuitProgram::PauseSeconds), 5);
               QVERIFY(d.flag(QuitProgram::AskConfirmation));
           });
    // Empty text fields still take their place between separators, and the last field written ends
    // the string. Reserved is not set here, so there is no trailing separator and Reserved reads
    // empty.
    QTest::newRow("6 show window, as the editor writes it")
        << Writer([](LinkData &d) {
               d.setChoice(ShowWindow::Kind, LinkWindowKind::Video);
               d.setChoice(ShowWindow::HideMode, LinkHideMode::AfterSeconds);
               d.setNumber(ShowWindow::HideSeconds, 3);
               d.setFlag(ShowWindow::Replace, true);
               return d.setText(ShowWindow::WindowId, "") && d.setText(ShowWindow::File, "film.avi")
                   && d.setText(ShowWindow::SoundFile, "");
           })
        << "2||film.avi||1|3|1"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.choice(ShowWindow::Kind, LinkWindowKind::Image), LinkWindowKind::Video);
               QVERIFY(d.text(ShowWindow::WindowId).isEmpty());
               QCOMPARE(d.text(ShowWindow::File), QStringLiteral("film.avi"));
               QVERIFY(d.text(ShowWindow::SoundFile).isEmpty());
               QCOMPARE(d.choice(ShowWindow::HideMode, LinkHideMode::MouseClick), LinkHideMode::AfterSeconds);
               QCOMPARE(d.number(ShowWindow::HideSeconds), 3);
               QVERIFY(d.flag(ShowWindow::Replace));
               QVERIFY(d.text(ShowWindow::Reserved).isEmpty());
           });
    // Writing Reserved, even as empty text, adds the eighth field and so the trailing separator;
    // WindowId is written here as a number instead of empty text.
    QTest::newRow("6 show window, created, with sound")
        << Writer([](LinkData &d) {
               d.setChoice(ShowWindow::Kind, LinkWindowKind::Text);
               d.setNumber(ShowWindow::WindowId, 12);
               d.setChoice(ShowWindow::HideMode, LinkHideMode::SoundEnd);
               d.setNumber(ShowWindow::HideSeconds, 3);
               d.setFlag(ShowWindow::Replace, false);
               return d.setText(ShowWindow::File, "testi/a.atx") && d.setText(ShowWindow::SoundFile, "voce.wav")
                   && d.setText(ShowWindow::Reserved, "");
           })
        << "1|12|testi/a.atx|voce.wav|2|3|0|"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.number(ShowWindow::WindowId), 12);
               QCOMPARE(d.text(ShowWindow::SoundFile), QStringLiteral("voce.wav"));
               QCOMPARE(d.choice(ShowWindow::HideMode, LinkHideMode::MouseClick), LinkHideMode::SoundEnd);
               QVERIFY(!d.flag(ShowWindow::Replace));
           });
    // Ten fields. The colours are plain integers written with setNumber, and the four style flags
    // sit between the size and the colours.
    QTest::newRow("7 text note")
        << Writer([](LinkData &d) {
               d.setChoice(TextNote::Display, LinkNoteDisplay::Note);
               d.setNumber(TextNote::FontSize, 12);
               d.setFlag(TextNote::Bold, true);
               d.setFlag(TextNote::Italic, false);
               d.setFlag(TextNote::Strikethrough, true);
               d.setFlag(TextNote::Underline, false);
               d.setNumber(TextNote::TextColor, 255);
               d.setNumber(TextNote::BackColor, 16777215);
               return d.setText(TextNote::File, "nota.txt") && d.setText(TextNote::FontName, "DejaVu Sans");
           })
        << "nota.txt|0|DejaVu Sans|12|1|0|1|0|255|16777215"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.text(TextNote::File), QStringLiteral("nota.txt"));
               QCOMPARE(d.choice(TextNote::Display, LinkNoteDisplay::MessageBox), LinkNoteDisplay::Note);
               QCOMPARE(d.text(TextNote::FontName), QStringLiteral("DejaVu Sans"));
               QCOMPARE(d.number(TextNote::FontSize), 12);
               QVERIFY(d.flag(TextNote::Bold));
               QVERIFY(!d.flag(TextNote::Italic));
               QVERIFY(d.flag(TextNote::Strikethrough));
               QVERIFY(!d.flag(TextNote::Underline));
               QCOMPARE(d.number(TextNote::TextColor), 255);
               QCOMPARE(d.number(TextNote::BackColor), 16777215);
           });
    // A layout without fields stores the empty string, and count() finds no fields in it rather
    // than one empty field.
    QTest::newRow("8 memorize node (empty)")
        << Writer([](LinkData &) { return true; }) << ""
        << Checker([](const LinkData &d) { QCOMPARE(d.count(), 0); });
    // Five flags, each stored as 1 or 0 in layout order.
    QTest::newRow("9 find node")
        << Writer([](LinkData &d) {
               d.setFlag(FindNode::Contents, true);
               d.setFlag(FindNode::Index, false);
               d.setFlag(FindNode::Memorized, true);
               d.setFlag(FindNode::LinkedDocuments, false);
               d.setFlag(FindNode::Visited, true);
               return true;
           })
        << "1|0|1|0|1"
        << Checker([](const LinkData &d) {
               QVERIFY(d.flag(FindNode::Contents) && !d.flag(FindNode::Index) && d.flag(FindNode::Memorized));
               QVERIFY(!d.flag(FindNode::LinkedDocuments) && d.flag(FindNode::Visited));
           });
    // The mode decides what follows it. In program mode the second and third fields are the
    // program and its command line.
    QTest::newRow("10 program with command line")
        << Writer([](LinkData &d) {
               d.setChoice(ShellFile::Mode, LinkShellMode::Program);
               // Spaces and square brackets are kept as typed; only the separator is refused.
               return d.setText(ShellFile::Program, "bin/calc") && d.setText(ShellFile::CommandLine, "-n [nome]");
           })
        << "0|bin/calc|-n [nome]"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.choice(ShellFile::Mode, LinkShellMode::Folder), LinkShellMode::Program);
               QCOMPARE(d.text(ShellFile::Program), QStringLiteral("bin/calc"));
               QCOMPARE(d.text(ShellFile::CommandLine), QStringLiteral("-n [nome]"));
           });
    // The associated file takes the second position, the same one the program uses, so Mode
    // decides how that field is read.
    QTest::newRow("10 associated file")
        << Writer([](LinkData &d) { d.setChoice(ShellFile::Mode, LinkShellMode::AssociatedFile); return d.setText(ShellFile::File, "doc.pdf"); })
        << "1|doc.pdf"
        << Checker([](const LinkData &d) { QCOMPARE(d.text(ShellFile::File), QStringLiteral("doc.pdf")); });
    // The folder shares that second position and is stored exactly as typed, absolute path
    // included.
    QTest::newRow("10 folder as typed")
        << Writer([](LinkData &d) { d.setChoice(ShellFile::Mode, LinkShellMode::Folder); return d.setText(ShellFile::Folder, "/home/anna/Foto"); })
        << "2|/home/anna/Foto"
        << Checker([](const LinkData &d) { QCOMPARE(d.text(ShellFile::Folder), QStringLiteral("/home/anna/Foto")); });
    // Six fields: mode, file, two margins and two flags.
    QTest::newRow("11 print a file")
        << Writer([](LinkData &d) {
               d.setChoice(Print::Mode, LinkPrintMode::File);
               d.setNumber(Print::LeftMargin, 250);
               d.setNumber(Print::TopMargin, 150);
               d.setFlag(Print::CenterOnPage, true);
               d.setFlag(Print::StretchToPage, false);
               return d.setText(Print::File, "fogli/stampa.txt");
           })
        << "1|fogli/stampa.txt|250|150|1|0"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.choice(Print::Mode, LinkPrintMode::Dialog), LinkPrintMode::File);
               QCOMPARE(d.text(Print::File), QStringLiteral("fogli/stampa.txt"));
               QCOMPARE(d.number(Print::LeftMargin), 250);
               QCOMPARE(d.number(Print::TopMargin), 150);
               QVERIFY(d.flag(Print::CenterOnPage) && !d.flag(Print::StretchToPage));
           });
    // Dialog mode still writes the empty file field, so the margins and flags keep their
    // positions.
    QTest::newRow("11 print dialog")
        << Writer([](LinkData &d) {
               d.setChoice(Print::Mode, LinkPrintMode::Dialog);
               d.setNumber(Print::LeftMargin, 250);
               d.setNumber(Print::TopMargin, 250);
               d.setFlag(Print::CenterOnPage, false);
               d.setFlag(Print::StretchToPage, true);
               return d.setText(Print::File, "");
           })
        << "0||250|250|0|1"
        << Checker([](const LinkData &d) { QVERIFY(d.text(Print::File).isEmpty() && d.flag(Print::StretchToPage)); });
    // TimerStyle is a choice like Mode and is stored as its number after the flag; the large
    // seconds value must come back unchanged.
    QTest::newRow("12 delay")
        << Writer([](LinkData &d) {
               d.setChoice(Delay::Mode, LinkDelayMode::Timed);
               d.setNumber(Delay::Seconds, 32767);
               d.setFlag(Delay::MouseEnabled, true);
               d.setChoice(Delay::TimerStyle, LinkTimerStyle::ProgressBar);
               return true;
           })
        << "0|32767|1|3"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.choice(Delay::Mode, LinkDelayMode::WaitClick), LinkDelayMode::Timed);
               QCOMPARE(d.number(Delay::Seconds), 32767);
               QVERIFY(d.flag(Delay::MouseEnabled));
               QCOMPARE(d.choice(Delay::TimerStyle, LinkTimerStyle::None), LinkTimerStyle::ProgressBar);
           });
    // Direction is a choice, followed by the number of steps.
    QTest::newRow("13 zoom")
        << Writer([](LinkData &d) { d.setChoice(ZoomImage::Direction, LinkZoomDirection::Reduce); d.setNumber(ZoomImage::Steps, 25); return true; })
        << "1|25"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.choice(ZoomImage::Direction, LinkZoomDirection::Enlarge), LinkZoomDirection::Reduce);
               QCOMPARE(d.number(ZoomImage::Steps), 25);
           });
    // Right is stored as 3, followed by the step.
    QTest::newRow("14 move")
        << Writer([](LinkData &d) { d.setChoice(MoveImage::Direction, LinkMoveDirection::Right); d.setNumber(MoveImage::Step, 50); return true; })
        << "3|50"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.choice(MoveImage::Direction, LinkMoveDirection::Up), LinkMoveDirection::Right);
               QCOMPARE(d.number(MoveImage::Step), 50);
           });
    // A one-field choice layout.
    QTest::newRow("15 video")
        << Writer([](LinkData &d) { d.setChoice(PlayVideo::Command, LinkVideoCommand::StopRewind); return true; }) << "1"
        << Checker([](const LinkData &d) { QCOMPARE(d.choice(PlayVideo::Command, LinkVideoCommand::PlayPause), LinkVideoCommand::StopRewind); });
    // A single number, stored like the jump row.
    QTest::newRow("16 anchor")
        << Writer([](LinkData &d) { d.setNumber(AnchorText::Anchor, 7); return true; }) << "7"
        << Checker([](const LinkData &d) { QCOMPARE(d.number(AnchorText::Anchor), 7); });
    // A choice first, then a flag.
    QTest::newRow("17 search")
        << Writer([](LinkData &d) { d.setChoice(SearchText::Place, LinkSearchPlace::NodeText); d.setFlag(SearchText::Continue, true); return true; })
        << "0|1"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.choice(SearchText::Place, LinkSearchPlace::DocumentSearch), LinkSearchPlace::NodeText);
               QVERIFY(d.flag(SearchText::Continue));
           });
    // Characters such as ?, = and & survive unescaped; only the separator would be refused.
    QTest::newRow("19 address")
        << Writer([](LinkData &d) { d.setChoice(LinkURL::Browser, LinkBrowser::Own); return d.setText(LinkURL::Address, "https://www.esempio.it/?a=1&b=2"); })
        << "https://www.esempio.it/?a=1&b=2|1"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.text(LinkURL::Address), QStringLiteral("https://www.esempio.it/?a=1&b=2"));
               QCOMPARE(d.choice(LinkURL::Browser, LinkBrowser::Default), LinkBrowser::Own);
           });
    // The subject is written first but stored second, again because layout order wins.
    QTest::newRow("20 e-mail")
        << Writer([](LinkData &d) { return d.setText(SendEMail::Subject, "Informazioni") && d.setText(SendEMail::Address, "info@esempio.it"); })
        << "info@esempio.it|Informazioni"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.text(SendEMail::Address), QStringLiteral("info@esempio.it"));
               QCOMPARE(d.text(SendEMail::Subject), QStringLiteral("Informazioni"));
           });
    QTest::newRow("21 web command")
        << Writer([](LinkData &d) { d.setChoice(WebCommand::Command, LinkWebCommand::Stop); return true; }) << "3"
        << Checker([](const LinkData &d) { QCOMPARE(d.choice(WebCommand::Command, LinkWebCommand::Back), LinkWebCommand::Stop); });
    // The second field depends on Source: a file name here, a track number for a CD, a recording
    // name for a recording.
    QTest::newRow("22 sound file, forced")
        << Writer([](LinkData &d) {
               d.setChoice(PlaySound::Source, LinkSoundSource::File);
               d.setFlag(PlaySound::ForceHearing, true);
               return d.setText(PlaySound::File, "suoni/campana.wav");
           })
        << "0|suoni/campana.wav|1"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.text(PlaySound::File), QStringLiteral("suoni/campana.wav"));
               QVERIFY(d.flag(PlaySound::ForceHearing));
           });
    // For a CD track the second field is written with setNumber, where the file row used setText
    // on the same position.
    QTest::newRow("22 cd track")
        << Writer([](LinkData &d) {
               d.setChoice(PlaySound::Source, LinkSoundSource::CdTrack);
               d.setNumber(PlaySound::Track, 3);
               d.setFlag(PlaySound::ForceHearing, false);
               return true;
           })
        << "1|3|0"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.choice(PlaySound::Source, LinkSoundSource::File), LinkSoundSource::CdTrack);
               QCOMPARE(d.number(PlaySound::Track), 3);
           });
    QTest::newRow("22 recording")
        << Writer([](LinkData &d) {
               d.setChoice(PlaySound::Source, LinkSoundSource::Recording);
               d.setFlag(PlaySound::ForceHearing, false);
               return d.setText(PlaySound::Recording, "Registrazione.wav");
           })
        << "2|Registrazione.wav|0"
        << Checker([](const LinkData &d) { QCOMPARE(d.text(PlaySound::Recording), QStringLiteral("Registrazione.wav")); });
    // A whole-string layout like the play-path row.
    QTest::newRow("23 record")
        << Writer([](LinkData &d) { return d.setText(RecSound::File, "Saluto.wav"); }) << "Saluto.wav"
        << Checker([](const LinkData &d) { QCOMPARE(d.text(RecSound::File), QStringLiteral("Saluto.wav")); });
    // Pitch and rate follow the file name as numbers.
    QTest::newRow("24 speak a file")
        << Writer([](LinkData &d) {
               d.setChoice(Speak::Source, LinkSpeakSource::File);
               d.setNumber(Speak::Pitch, 5);
               d.setNumber(Speak::Rate, 7);
               return d.setText(Speak::File, "testi/leggi.txt");
           })
        << "1|testi/leggi.txt|5|7"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.choice(Speak::Source, LinkSpeakSource::TextField), LinkSpeakSource::File);
               QCOMPARE(d.text(Speak::File), QStringLiteral("testi/leggi.txt"));
               QCOMPARE(d.number(Speak::Pitch), 5);
               QCOMPARE(d.number(Speak::Rate), 7);
           });
    // A one-field choice layout.
    QTest::newRow("25 volume")
        << Writer([](LinkData &d) { d.setChoice(SetVolume::Mode, LinkVolumeMode::Slider); return true; }) << "1"
        << Checker([](const LinkData &d) { QCOMPARE(d.choice(SetVolume::Mode, LinkVolumeMode::SystemControl), LinkVolumeMode::Slider); });
    // Four flags in layout order, checked in pairs.
    QTest::newRow("26 switch sounds")
        << Writer([](LinkData &d) {
               d.setFlag(SwitchSound::NodeEntry, false);
               d.setFlag(SwitchSound::Slide, true);
               d.setFlag(SwitchSound::SoundTrack, false);
               d.setFlag(SwitchSound::ButtonClick, true);
               return true;
           })
        << "0|1|0|1"
        << Checker([](const LinkData &d) {
               QVERIFY(!d.flag(SwitchSound::NodeEntry) && d.flag(SwitchSound::Slide));
               QVERIFY(!d.flag(SwitchSound::SoundTrack) && d.flag(SwitchSound::ButtonClick));
           });
    // In show mode the second field is the scope.
    QTest::newRow("27 show report of node")
        << Writer([](LinkData &d) { d.setChoice(Question::Mode, LinkQuestionMode::Show); d.setChoice(Question::Scope, LinkReportScope::Node); return true; })
        << "1|1"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.choice(Question::Mode, LinkQuestionMode::Print), LinkQuestionMode::Show);
               QCOMPARE(d.choice(Question::Scope, LinkReportScope::Document), LinkReportScope::Node);
           });
    // In save mode the second field is the place and the third the folder, so Scope and Place
    // share a position and Mode decides which one is meant.
    QTest::newRow("27 save report in a folder")
        << Writer([](LinkData &d) {
               d.setChoice(Question::Mode, LinkQuestionMode::Save);
               d.setChoice(Question::Place, LinkReportPlace::Folder);
               return d.setText(Question::Folder, "/home/anna/Risultati");
           })
        << "2|1|/home/anna/Risultati"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.choice(Question::Place, LinkReportPlace::InstallFolder), LinkReportPlace::Folder);
               QCOMPARE(d.text(Question::Folder), QStringLiteral("/home/anna/Risultati"));
           });
    // In reset mode the second field is a node number.
    QTest::newRow("27 reset at node")
        << Writer([](LinkData &d) { d.setChoice(Question::Mode, LinkQuestionMode::Reset); d.setNumber(Question::Node, 4); return true; })
        << "3|4"
        << Checker([](const LinkData &d) { QCOMPARE(d.number(Question::Node), 4); });
    // Three text fields, written here in the same order as the layout.
    QTest::newRow("28 product")
        << Writer([](LinkData &d) {
               return d.setText(ListProduct::Company, "A01") && d.setText(ListProduct::Product, "P22")
                   && d.setText(ListProduct::SubCode, "S3");
           })
        << "A01|P22|S3"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.text(ListProduct::Company), QStringLiteral("A01"));
               QCOMPARE(d.text(ListProduct::Product), QStringLiteral("P22"));
               QCOMPARE(d.text(ListProduct::SubCode), QStringLiteral("S3"));
           });
    // setBoolText writes the words True or False, unlike setFlag, which writes 1 or 0.
    QTest::newRow("29 order on top")
        << Writer([](LinkData &d) { d.setBoolText(ListOrder::AlwaysOnTop, true); return true; }) << "True"
        << Checker([](const LinkData &d) { QVERIFY(d.boolText(ListOrder::AlwaysOnTop)); });
    // The data() of a LinkData that nothing was written to compares equal to an empty string.
    QTest::newRow("30 print orders (empty)")
        << Writer([](LinkData &) { return true; }) << ""
        << Checker([](const LinkData &d) { QCOMPARE(d.data(), QString()); });
    // Seven fields: question, answer, three flags, and two points values, which may be negative.
    QTest::newRow("50 choice question")
        << Writer([](LinkData &d) {
               d.setFlag(ChkQuestion::OnlyOneTrue, true);
               d.setFlag(ChkQuestion::CorrectionEnabled, true);
               d.setFlag(ChkQuestion::AnswerIsFalse, false);
               d.setNumber(ChkQuestion::PointsRight, 2);
               d.setNumber(ChkQuestion::PointsWrong, -100);
               return d.setText(ChkQuestion::Question, "Capitale d'Italia?") && d.setText(ChkQuestion::Answer, "Roma");
           })
        << "Capitale d'Italia?|Roma|1|1|0|2|-100"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.text(ChkQuestion::Question), QStringLiteral("Capitale d'Italia?"));
               QCOMPARE(d.text(ChkQuestion::Answer), QStringLiteral("Roma"));
               QVERIFY(d.flag(ChkQuestion::OnlyOneTrue) && d.flag(ChkQuestion::CorrectionEnabled));
               QVERIFY(!d.flag(ChkQuestion::AnswerIsFalse));
               QCOMPARE(d.number(ChkQuestion::PointsRight), 2);
               QCOMPARE(d.number(ChkQuestion::PointsWrong), -100);
           });
    // Non-ASCII text round-trips unchanged.
    QTest::newRow("51 choice user datum")
        << Writer([](LinkData &d) { return d.setText(ChkUserData::Description, "Età") && d.setText(ChkUserData::Value, "30-40"); })
        << "Età|30-40"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.text(ChkUserData::Description), QStringLiteral("Età"));
               QCOMPARE(d.text(ChkUserData::Value), QStringLiteral("30-40"));
           });
    // The variable name comes first, then its default as a True/False word.
    QTest::newRow("60 button variable")
        << Writer([](LinkData &d) { d.setBoolText(ChkVarStore::DefaultValue, false); return d.setText(ChkVarStore::Variable, "Luce"); })
        << "Luce|False"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.text(ChkVarStore::Variable), QStringLiteral("Luce"));
               QVERIFY(!d.boolText(ChkVarStore::DefaultValue));
           });
    // A single whole-string field.
    QTest::newRow("61 button variable shown")
        << Writer([](LinkData &d) { return d.setText(ChkVarDisplay::Variable, "Luce"); }) << "Luce"
        << Checker([](const LinkData &d) { QCOMPARE(d.text(ChkVarDisplay::Variable), QStringLiteral("Luce")); });
    // Six fields with nothing past PointsWrong, so Answers reads as an empty list; RightAnswer
    // keeps its text, AND included.
    QTest::newRow("75 free answer")
        << Writer([](LinkData &d) {
               d.setFlag(TxfQuestion::OneWord, false);
               d.setFlag(TxfQuestion::CorrectionEnabled, true);
               d.setNumber(TxfQuestion::PointsRight, 3);
               d.setNumber(TxfQuestion::PointsWrong, -1);
               return d.setText(TxfQuestion::Question, "Autori dell'Eneide e dell'Iliade?")
                   && d.setText(TxfQuestion::RightAnswer, "Virgilio AND Omero");
           })
        << "Autori dell'Eneide e dell'Iliade?|0|1|Virgilio AND Omero|3|-1"
        << Checker([](const LinkData &d) {
               QVERIFY(!d.flag(TxfQuestion::OneWord) && d.flag(TxfQuestion::CorrectionEnabled));
               QCOMPARE(d.text(TxfQuestion::RightAnswer), QStringLiteral("Virgilio AND Omero"));
               QCOMPARE(d.number(TxfQuestion::PointsRight), 3);
               QCOMPARE(d.number(TxfQuestion::PointsWrong), -1);
               QVERIFY(d.list(TxfQuestion::Answers).isEmpty());
           });
    // RightIndex is the seventh field, and every field after it belongs to the Answers list. An
    // empty RightAnswer still holds its place.
    QTest::newRow("75 list form")
        << Writer([](LinkData &d) {
               d.setFlag(TxfQuestion::OneWord, false);
               d.setFlag(TxfQuestion::CorrectionEnabled, true);
               d.setNumber(TxfQuestion::PointsRight, 1);
               d.setNumber(TxfQuestion::PointsWrong, 0);
               d.setNumber(TxfQuestion::RightIndex, 2);
               return d.setText(TxfQuestion::Question, "Colore del cielo?") && d.setText(TxfQuestion::RightAnswer, "")
                   && d.setList(TxfQuestion::Answers, {"rosso", "verde", "azzurro"});
           })
        << "Colore del cielo?|0|1||1|0|2|rosso|verde|azzurro"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.number(TxfQuestion::RightIndex, -1), 2);
               QCOMPARE(d.list(TxfQuestion::Answers), QStringList({"rosso", "verde", "azzurro"}));
           });
    // The description comes before the flag.
    QTest::newRow("76 field user datum")
        << Writer([](LinkData &d) { d.setFlag(TxfUserData::Mandatory, true); return d.setText(TxfUserData::Description, "Nome"); })
        << "Nome|1"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.text(TxfUserData::Description), QStringLiteral("Nome"));
               QVERIFY(d.flag(TxfUserData::Mandatory));
           });
    // A one-field choice; Score is stored as 2.
    QTest::newRow("77 score")
        << Writer([](LinkData &d) { d.setChoice(TxfScore::Total, LinkScoreTotal::Score); return true; }) << "2"
        << Checker([](const LinkData &d) { QCOMPARE(d.choice(TxfScore::Total, LinkScoreTotal::Right), LinkScoreTotal::Score); });
    // The same browser choice as in the address row, here alone.
    QTest::newRow("78 internet field")
        << Writer([](LinkData &d) { d.setChoice(TxfInternet::Browser, LinkBrowser::Own); return true; }) << "1"
        << Checker([](const LinkData &d) { QCOMPARE(d.choice(TxfInternet::Browser, LinkBrowser::Default), LinkBrowser::Own); });
    // A single flag.
    QTest::newRow("80 percent")
        << Writer([](LinkData &d) { d.setFlag(TxtPercent::OnlyDescribed, true); return true; }) << "1"
        << Checker([](const LinkData &d) { QVERIFY(d.flag(TxtPercent::OnlyDescribed)); });
    // The text form: variable name, default value, then Numeric as a True/False word.
    QTest::newRow("81 text variable")
        << Writer([](LinkData &d) {
               d.setBoolText(TxfVarStore::Numeric, true);
               return d.setText(TxfVarStore::Variable, "Totale") && d.setText(TxfVarStore::DefaultValue, "0");
           })
        << "Totale|0|True"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.text(TxfVarStore::DefaultValue), QStringLiteral("0"));
               QVERIFY(d.boolText(TxfVarStore::Numeric));
           });
    // The list form: Values start at the second field, where DefaultValue sits in the text form,
    // so the two forms share positions.
    QTest::newRow("81 list variable")
        << Writer([](LinkData &d) { return d.setText(TxfVarStore::Variable, "Città") && d.setList(TxfVarStore::Values, {"Roma", "Milano"}); })
        << "Città|Roma|Milano"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.text(TxfVarStore::Variable), QStringLiteral("Città"));
               QCOMPARE(d.list(TxfVarStore::Values), QStringList({"Roma", "Milano"}));
           });
    // The decimals follow the variable name as a number.
    QTest::newRow("82 variable shown")
        << Writer([](LinkData &d) { d.setNumber(TxfVarDisplay::Decimals, 15); return d.setText(TxfVarDisplay::Variable, "Totale"); })
        << "Totale|15"
        << Checker([](const LinkData &d) { QCOMPARE(d.number(TxfVarDisplay::Decimals), 15); });
    // One layout that mixes text, a True/False word and a number.
    QTest::newRow("83 formula")
        << Writer([](LinkData &d) {
               d.setBoolText(TxfVarFormula::StoreResult, true);
               d.setNumber(TxfVarFormula::Decimals, 2);
               return d.setText(TxfVarFormula::Formula, "[a]+[b]*2") && d.setText(TxfVarFormula::ResultVariable, "Somma");
           })
        << "[a]+[b]*2|True|Somma|2"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.text(TxfVarFormula::Formula), QStringLiteral("[a]+[b]*2"));
               QVERIFY(d.boolText(TxfVarFormula::StoreResult));
               QCOMPARE(d.text(TxfVarFormula::ResultVariable), QStringLiteral("Somma"));
               QCOMPARE(d.number(TxfVarFormula::Decimals), 2);
           });
    // Both fields are choices, and each is stored here as 1.
    QTest::newRow("100 correction button")
        << Writer([](LinkData &d) {
               d.setChoice(VerifyButton::Correction, LinkCorrection::Score);
               d.setChoice(VerifyButton::Scope, LinkCorrectionScope::Document);
               return true;
           })
        << "1|1"
        << Checker([](const LinkData &d) {
               QCOMPARE(d.choice(VerifyButton::Correction, LinkCorrection::Answers), LinkCorrection::Score);
               QCOMPARE(d.choice(VerifyButton::Scope, LinkCorrectionScope::Node), LinkCorrectionScope::Document);
           });
}

// Checks both directions: writing from empty must give exactly the stored string, and a link built
// from that string must read back the same string and pass the checker. Every link uses action 0,
// so reading depends only on the field names the checker uses.
void tst_LinkData::layoutRoundTrip()
{
    QFETCH(Writer, write);
    QFETCH(QString, stored);
    QFETCH(Checker, check);

    LinkData written;
    // A false return means some setText or setList refused its value.
    QVERIFY(write(written));
    QCOMPARE(written.data(), stored);

    XeLink link(0, stored);
    const LinkData read(link);
    // Reading must not reformat anything; the string comes back unchanged.
    QCOMPARE(read.data(), stored);
    check(read);
}

void tst_LinkData::unknownFieldsSurviveAnEdit()
{
    // A correction button carries questionnaire fields after its own two.
    LinkData d(QStringLiteral("0|1|x|y|z"));
    // Only the first field changes, from 0 to 1, and x, y and z stay after it.
    d.setChoice(LinkField::VerifyButton::Correction, LinkCorrection::Score);
    QCOMPARE(d.data(), QStringLiteral("1|1|x|y|z"));
    // Writing a later field pads with empty ones and leaves the rest.
    LinkData s(QStringLiteral("1"));
    // File is the third field, so the empty WindowId field is inserted between 1 and a.jpg.
    QVERIFY(s.setText(LinkField::ShowWindow::File, "a.jpg"));
    QCOMPARE(s.data(), QStringLiteral("1||a.jpg"));
}

// Each row gives a stored string and what Kind, WindowId (with fallback -9) and File must read
// from it.
void tst_LinkData::readingTolerates_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");
    QTest::newRow("empty") << "" << "" << -9 << "";
    QTest::newRow("short") << "1" << "1" << -9 << "";
    // abc is not a number, so the fallback -9 comes back, while File in the third field still
    // reads.
    QTest::newRow("not a number") << "x|abc|f.txt" << "x" << -9 << "f.txt";
    // Blanks around a number are ignored when it is read, so " 12 " gives 12.
    QTest::newRow("blank around number") << "0| 12 |f.txt" << "0" << 12 << "f.txt";
}

// Missing fields read as empty; a field that holds no number gives the
// caller's fallback instead of a made-up 0.
void tst_LinkData::readingTolerates()
{
    QFETCH(QString, stored);
    QFETCH(QString, kind);
    QFETCH(int, number);
    QFETCH(QString, file);
    const LinkData d(stored);
    QCOMPARE(d.text(LinkField::ShowWindow::Kind), kind);
    QCOMPARE(d.number(LinkField::ShowWindow::WindowId, -9), number);
    QCOMPARE(d.text(LinkField::ShowWindow::File), file);
    // Reserved lies past the end of every tested string, so it reads empty.
    QCOMPARE(d.text(LinkField::ShowWindow::Reserved), QString());
    // Reading never rewrites the string, even when it is short or malformed.
    QCOMPARE(d.data(), stored);
}

// TextToBool accepts the written True and False, the words Vero and Falso, -1 and 0, any letter
// case, and surrounding blanks; empty text reads as false.
void tst_LinkData::boolTextForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    // Whatever BoolToText writes must read back as the same value.
    QTest::newRow("written true") << LinkData::BoolToText(true) << true;
    QTest::newRow("written false") << LinkData::BoolToText(false) << false;
    QTest::newRow("Vero") << "Vero" << true;
    QTest::newRow("Falso") << "Falso" << false;
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("lower true") << " true " << true;
    QTest::newRow("empty") << "" << false;
}

void tst_LinkData::boolTextForms()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    QCOMPARE(LinkData::TextToBool(text), value);
}

// A value holding | is refused wherever the character sits. Other punctuation, including slashes
// and backslashes, is accepted, and so is an empty value.
void tst_LinkData::separatorRefused_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("refused");
    QTest::newRow("typed in the middle") << "Roma|Milano" << true;
    QTest::newRow("pasted at the end") << "Roma|" << true;
    QTest::newRow("alone") << "|" << true;
    QTest::newRow("file name from disk") << "foto|1.jpg" << true;
    QTest::newRow("plain") << "Roma" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("other punctuation") << "a;b,c:d/e\\f" << false;
}

void tst_LinkData::separatorRefused()
{
    QFETCH(QString, value);
    QFETCH(bool, refused);
    // The same message is expected both from setText, through its error argument, and from
    // CheckFieldText; an accepted value gives an empty string in both.
    const QString message = QStringLiteral("Il carattere \"|\" non è ammesso in questo campo.");
    const QString before = QStringLiteral("Domanda|Risposta|1|1|0|1|0");

    // A field inside the data: a "|" would shift every later field.
    LinkData d(before);
    QString error;
    // setText returns false exactly when the value is refused, and error is filled only in that
    // case.
    QCOMPARE(d.setText(LinkField::ChkQuestion::Answer, value, &error), !refused);
    QCOMPARE(error, refused ? message : QString());
    QCOMPARE(LinkData::CheckFieldText(value), refused ? message : QString());
    // A refused write leaves the data untouched, so the fields after Answer keep their positions
    // and PointsRight still reads 1.
    if (refused) {
        QCOMPARE(d.data(), before);
        QCOMPARE(d.text(LinkField::ChkQuestion::PointsRight), QStringLiteral("1"));
    } else {
        QCOMPARE(d.text(LinkField::ChkQuestion::Answer), value);
        // An accepted value, even an empty one, keeps the count at seven fields.
        QCOMPARE(d.count(), 7);
    }

    // A whole-string field: a "|" would make it read as several fields.
    LinkData whole(QStringLiteral("giro.nav"));
    // Cleared so that the next comparison sees only what this setText reports.
    error.clear();
    QCOMPARE(whole.setText(LinkField::PlayPath::File, value, &error), !refused);
    QCOMPARE(error, refused ? message : QString());
    // For a whole-string field an accepted value replaces the entire data.
    QCOMPARE(whole.data(), refused ? QStringLiteral("giro.nav") : value);
}

// One bad item refuses the whole list: no item is written and the data stays as it was.
void tst_LinkData::separatorRefusedInList()
{
    const QString before = QStringLiteral("Colore?|0|1||1|0|0|rosso|verde");
    LinkData d(before);
    QString error;
    QVERIFY(!d.setList(LinkField::TxfQuestion::Answers, {"giallo", "blu|viola"}, &error));
    QCOMPARE(error, QStringLiteral("Il carattere \"|\" non è ammesso in questo campo."));
    QCOMPARE(d.data(), before);
}

// setList drops every old item from the list's start onward, so three answers become one.
void tst_LinkData::listReplacesTheTail()
{
    LinkData d(QStringLiteral("Colore?|0|1||1|0|0|rosso|verde|blu"));
    QVERIFY(d.setList(LinkField::TxfQuestion::Answers, {"giallo"}));
    QCOMPARE(d.data(), QStringLiteral("Colore?|0|1||1|0|0|giallo"));
    // A short string is padded up to where the list starts.
    LinkData s(QStringLiteral("Città"));
    // An empty list written where Values starts, the second field, adds nothing: no items means no
    // separator.
    QVERIFY(s.setList(LinkField::TxfVarStore::Values, {}));
    QCOMPARE(s.data(), QStringLiteral("Città"));
    // Answers starts at the eighth field, so six empty fields are padded between Città and a.
    QVERIFY(s.setList(LinkField::TxfQuestion::Answers, {"a"}));
    QCOMPARE(s.data(), QStringLiteral("Città|||||||a"));
}

// Each row names an action, its stored data and the full paths that Files must list, in field
// order; modes whose field names no file contribute nothing.
void tst_LinkData::filesALinkUses_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("files");   // resolved against /doc
    QTest::newRow("play path") << int(ActPlayPath) << "percorsi/giro.nav" << QStringList{"/doc/percorsi/giro.nav"};
    // The window's file comes first, then its sound file.
    QTest::newRow("shown window and its sound") << int(ActShowWindow) << "1|4|testi/a.atx|suoni/b.wav|0|3|0"
                                                << QStringList{"/doc/testi/a.atx", "/doc/suoni/b.wav"};
    // An empty sound field adds no entry.
    QTest::newRow("shown window, no sound") << int(ActShowWindow) << "0||immagini/a.jpg||0|3|0"
                                            << QStringList{"/doc/immagini/a.jpg"};
    QTest::newRow("note") << int(ActTextNote) << "note/n.txt|0|Arial|10|0|0|0|0|0|16777215"
                          << QStringList{"/doc/note/n.txt"};
    QTest::newRow("program") << int(ActShellFile) << "0|prog/calc|-x" << QStringList{"/doc/prog/calc"};
    QTest::newRow("associated file") << int(ActShellFile) << "1|doc/a.pdf" << QStringList{"/doc/doc/a.pdf"};
    QTest::newRow("folder: not a file") << int(ActShellFile) << "2|cartella" << QStringList{};
    QTest::newRow("printed file") << int(ActPrint) << "1|stampe/s.txt|100|100|1|0" << QStringList{"/doc/stampe/s.txt"};
    QTest::newRow("print dialog") << int(ActPrint) << "0||100|100|1|0" << QStringList{};
    QTest::newRow("sound file") << int(ActPlaySound) << "0|suoni/a.wav|0" << QStringList{"/doc/suoni/a.wav"};
    QTest::newRow("CD track: not a file") << int(ActPlaySound) << "1|3|0" << QStringList{};
    QTest::newRow("recording: not beside the document") << int(ActPlaySound) << "2|voce.wav|0" << QStringList{};
    QTest::newRow("spoken file") << int(ActSpeak) << "1|testi/voce.txt|50|50" << QStringList{"/doc/testi/voce.txt"};
    QTest::newRow("spoken field: not a file") << int(ActSpeak) << "0||50|50" << QStringList{};
    QTest::newRow("other document: counted apart") << int(ActOpenDmt) << "altro.dmt|1" << QStringList{};
    QTest::newRow("jump") << int(ActJumpToNode) << "3" << QStringList{};
    // Backslashes in a stored name become / in the resolved path.
    QTest::newRow("backslashes") << int(ActPlayPath) << "percorsi\\giro.nav" << QStringList{"/doc/percorsi/giro.nav"};
}

// Files is checked for a single link, with and without a folder, and for a set of links.
void tst_LinkData::filesALinkUses()
{
    QFETCH(int, action);
    QFETCH(QString, data);
    QFETCH(QStringList, files);
    const XeLink link(action, data);
    QCOMPARE(LinkData::Files(link, QStringLiteral("/doc")), files);
    // Without a folder the names stay as the link stores them.
    QCOMPARE(LinkData::Files(link).size(), files.size());
    // A second link with its own sound file shows that the set's list is the first link's files
    // followed by the second's.
    XeLinkSet set;
    set.Add(link);
    set.Add(XeLink(ActPlaySound, QStringLiteral("0|suoni/z.wav|0")));
    QCOMPARE(LinkData::Files(set, QStringLiteral("/doc")), files + QStringList{"/doc/suoni/z.wav"});
}

// Each row gives a ShowWindow data string whose File field is resolved against /doc/corso, the
// expected path, and whether it stays inside that folder.
void tst_LinkData::fileFieldsLeavingTheFolderAreOutside_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inside");
    // Backslashes are read as separators, and the name is joined to the folder.
    QTest::newRow("inside") << "7|3|testi\\a.atx" << "/doc/corso/testi/a.atx" << true;
    // ../../x climbs from /doc/corso up to /, giving /x, which lies outside the folder.
    QTest::newRow("climbs out") << "7|3|../../x" << "/x" << false;
    // An absolute name is kept as it is and counts as outside.
    QTest::newRow("absolute") << "7|3|/etc/passwd" << "/etc/passwd" << false;
    // An empty name resolves to an empty path and still counts as inside.
    QTest::newRow("empty") << "7|3|" << "" << true;
}

// A link shows an outside file but never writes it (a recording, a copy):
// the field says which it is, by the policy every stored name follows.
void tst_LinkData::fileFieldsLeavingTheFolderAreOutside()
{
    QFETCH(QString, data);
    QFETCH(QString, path);
    QFETCH(bool, inside);
    // file() resolves the named field against the folder and returns the path together with
    // whether it stays inside.
    const XeStoredPath::Resolved file = LinkData(data).file(ShowWindow::File, QStringLiteral("/doc/corso"));
    QCOMPARE(file.path, path);
    QCOMPARE(file.inside, inside);
}

QTEST_GUILESS_MAIN(tst_LinkData)
#include "tst_LinkData.moc"
