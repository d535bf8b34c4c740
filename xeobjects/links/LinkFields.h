#pragma once
// The fields of every link data layout, by name. Read and write them with
// LinkData, never by counting "|" separators: LinkData::text(
// LinkField::ShowWindow::File) is field 3 of an ActShowWindow link.
//
// Field numbers count from 1. Whole (0) stands for the whole data string of
// the layouts that have a single value and no separator. Some fields mean
// different things depending on an earlier field; each meaning has its own
// name with the same number.

#include "XeWindow.h"

namespace LinkField {

inline constexpr int Whole = 0;

// ActNewNode: written empty by the editor; the node to jump to once created.
enum class NewNode { Node = 1 };
// ActJumpToNode: a node number, or -1 previous node, -2 previous section.
enum class JumpToNode { Node = 1 };
// ActOpenDmt: document (relative) and node to open at.
enum class OpenDmt { Document = 1, Node = 2 };
// ActPlayPath: navigation-path file (relative).
enum class PlayPath { File = Whole };
// ActLanguage: LinkLanguage.
enum class Language { Language = 1 };
// ActQuitProgram: read by the description only; the editor writes none.
enum class QuitProgram { PauseSeconds = 1, AskConfirmation = 2 };
// ActShowWindow. WindowId is empty until the window has been created;
// Reserved is kept when the link is rewritten.
enum class ShowWindow {
    Kind = 1, WindowId = 2, File = 3, SoundFile = 4, HideMode = 5, HideSeconds = 6, Replace = 7, Reserved = 8
};
// ActTextNote: file (relative), LinkNoteDisplay, font, styles "1"/"0",
// colours as decimal RGB integers.
enum class TextNote {
    File = 1, Display = 2, FontName = 3, FontSize = 4, Bold = 5, Italic = 6,
    Strikethrough = 7, Underline = 8, TextColor = 9, BackColor = 10
};
// ActFindNode: "1"/"0" each.
enum class FindNode { Contents = 1, Index = 2, Memorized = 3, LinkedDocuments = 4, Visited = 5 };
// ActShellFile: LinkShellMode; mode 0 a program (relative) with its command
// line, mode 1 a file for its associated program (relative), mode 2 a folder
// stored as typed.
enum class ShellFile { Mode = 1, Program = 2, File = 2, Folder = 2, CommandLine = 3 };
// ActPrint: LinkPrintMode, file (relative), margins in cm x 100, options "1"/"0".
enum class Print { Mode = 1, File = 2, LeftMargin = 3, TopMargin = 4, CenterOnPage = 5, StretchToPage = 6 };
// ActDelay: LinkDelayMode, seconds 1-32767, mouse enabled "1"/"0", LinkTimerStyle.
enum class Delay { Mode = 1, Seconds = 2, MouseEnabled = 3, TimerStyle = 4 };
// ActZoomImage: LinkZoomDirection, steps 1-50.
enum class ZoomImage { Direction = 1, Steps = 2 };
// ActMoveImage: LinkMoveDirection, step in per cent 1-50.
enum class MoveImage { Direction = 1, Step = 2 };
// ActPlayVideo: LinkVideoCommand.
enum class PlayVideo { Command = Whole };
// ActAnchorText: anchor number in the node's text.
enum class AnchorText { Anchor = 1 };
// ActSearchText: LinkSearchPlace, "1" to continue the previous search.
enum class SearchText { Place = 1, Continue = 2 };
// ActLinkURL: address, LinkBrowser.
enum class LinkURL { Address = 1, Browser = 2 };
// ActSendEMail.
enum class SendEMail { Address = 1, Subject = 2 };
// ActWebCommand: LinkWebCommand.
enum class WebCommand { Command = Whole };
// ActPlaySound: LinkSoundSource; a file (relative), a CD track, or a
// recording's name inside the recordings folder; forced "1"/"0".
enum class PlaySound { Source = 1, File = 2, Track = 2, Recording = 2, ForceHearing = 3 };
// ActRecSound: wave file name inside the recordings folder.
enum class RecSound { File = Whole };
// ActSpeak: LinkSpeakSource, text file (relative), pitch, rate.
enum class Speak { Source = 1, File = 2, Pitch = 3, Rate = 4 };
// ActSetVolume: LinkVolumeMode.
enum class SetVolume { Mode = Whole };
// ActSwitchSound: "1" for each group switched.
enum class SwitchSound { NodeEntry = 1, Slide = 2, SoundTrack = 3, ButtonClick = 4 };
// ActQuestion: LinkQuestionMode; field 2 is the report's scope (mode 1),
// where it is saved (mode 2, 1 = Folder) or the node to reopen at (mode 3).
enum class Question { Mode = 1, Scope = 2, Place = 2, Node = 2, Folder = 3 };
// ActListProduct.
enum class ListProduct { Company = 1, Product = 2, SubCode = 3 };
// ActListOrder: Boolean text.
enum class ListOrder { AlwaysOnTop = 1 };

// ActChkQuestion: texts, "1"/"0" options, points -100 to 100.
enum class ChkQuestion {
    Question = 1, Answer = 2, OnlyOneTrue = 3, CorrectionEnabled = 4, AnswerIsFalse = 5,
    PointsRight = 6, PointsWrong = 7
};
// ActChkUserData.
enum class ChkUserData { Description = 1, Value = 2 };
// ActChkVarStore: variable and its default (Boolean text, true = pressed).
enum class ChkVarStore { Variable = 1, DefaultValue = 2 };
// ActChkVarDisplay.
enum class ChkVarDisplay { Variable = 1 };
// ActTxfQuestion. Free-answer form: fields 1-6. List form: OneWord is "0",
// RightAnswer empty, RightIndex counts from 0 and Answers starts the list of
// possible answers that runs to the end of the data.
enum class TxfQuestion {
    Question = 1, OneWord = 2, CorrectionEnabled = 3, RightAnswer = 4, PointsRight = 5,
    PointsWrong = 6, RightIndex = 7, Answers = 8
};
// ActTxfUserData: mandatory "1"/"0".
enum class TxfUserData { Description = 1, Mandatory = 2 };
// ActTxfScore: LinkScoreTotal.
enum class TxfScore { Total = Whole };
// ActTxfInternet: LinkBrowser.
enum class TxfInternet { Browser = Whole };
// ActTxtPercent: "1" when only nodes with a description count.
enum class TxtPercent { OnlyDescribed = Whole };
// ActTxfVarStore. Text form: default value and Numeric (Boolean text).
// List form: Values starts the list of values offered.
enum class TxfVarStore { Variable = 1, DefaultValue = 2, Numeric = 3, Values = 2 };
// ActTxfVarDisplay: decimal places 0-15.
enum class TxfVarDisplay { Variable = 1, Decimals = 2 };
// ActTxfVarFormula: store result (Boolean text), result variable, decimals.
enum class TxfVarFormula { Formula = 1, StoreResult = 2, ResultVariable = 3, Decimals = 4 };
// ActVerifyButton: LinkCorrection, LinkCorrectionScope; the questionnaire
// owns any further field.
enum class VerifyButton { Correction = 1, Scope = 2 };

} // namespace LinkField

// Values of the enumerated fields, as stored (decimal text).
enum class LinkLanguage { Italian = 0, English = 1, French = 2, German = 3, Spanish = 4 };
enum class LinkWindowKind { Image = 0, Text = 1, Video = 2, Ole = 3, Database = 4, Internet = 5, Browser = 6 };
enum class LinkHideMode { MouseClick = 0, AfterSeconds = 1, SoundEnd = 2, LinkClick = 3 };
enum class LinkNoteDisplay { Note = 0, MessageBox = 1 };
enum class LinkShellMode { Program = 0, AssociatedFile = 1, Folder = 2 };
enum class LinkPrintMode { Dialog = 0, File = 1 };
enum class LinkDelayMode { Timed = 0, WaitClick = 1 };
enum class LinkTimerStyle { None = 0, Classic = 1, Digital = 2, ProgressBar = 3 };
enum class LinkZoomDirection { Enlarge = 0, Reduce = 1 };
enum class LinkMoveDirection { Up = 0, Down = 1, Left = 2, Right = 3 };
enum class LinkVideoCommand { PlayPause = 0, StopRewind = 1 };
enum class LinkSearchPlace { NodeText = 0, DocumentSearch = 1 };
enum class LinkBrowser { Default = 0, Own = 1 };
enum class LinkWebCommand { Back = 0, Forward = 1, Refresh = 2, Stop = 3 };
enum class LinkSoundSource { File = 0, CdTrack = 1, Recording = 2 };
enum class LinkSpeakSource { TextField = 0, File = 1 };
enum class LinkVolumeMode { SystemControl = 0, Slider = 1 };
enum class LinkQuestionMode { Print = 0, Show = 1, Save = 2, Reset = 3 };
enum class LinkReportScope { Document = 0, Node = 1 };
enum class LinkReportPlace { InstallFolder = 0, Folder = 1 };
enum class LinkScoreTotal { Right = 0, Wrong = 1, Score = 2 };
enum class LinkCorrection { Answers = 0, Score = 1 };
enum class LinkCorrectionScope { Node = 0, Document = 1 };

// The document's window kind (XeWindow::Kind) of each kind an
// ActShowWindow link names with its own numbering.
constexpr int WinTypeOf(LinkWindowKind kind)
{
    switch (kind) {
    case LinkWindowKind::Image: return XeWindow::Image;
    case LinkWindowKind::Text: return XeWindow::Text;
    case LinkWindowKind::Video: return XeWindow::Video;
    case LinkWindowKind::Ole: return XeWindow::Ole;
    case LinkWindowKind::Database: return XeWindow::Database;
    case LinkWindowKind::Internet: return XeWindow::Internet;
    case LinkWindowKind::Browser: return XeWindow::Browser;
    }
    return -1;
}
