#pragma once
// Every action code and object code a link can carry, with the key under
// which the link editor lists it (the action's name throughout the program),
// its editor category and entry, and the editor page that edits it.

#include <QList>
#include <QString>

// Action codes run by the linker; object codes define what a field or
// button is and are read by the field and questionnaire logic.
enum LinkAction : qint32 {
    ActNewNode = 0,
    ActJumpToNode = 1,
    ActOpenDmt = 2,
    ActPlayPath = 3,
    ActLanguage = 4,
    ActQuitProgram = 5,
    ActShowWindow = 6,
    ActTextNote = 7,
    ActMemNode = 8,
    ActFindNode = 9,
    ActShellFile = 10,
    ActPrint = 11,
    ActDelay = 12,
    ActZoomImage = 13,
    ActMoveImage = 14,
    ActPlayVideo = 15,
    ActAnchorText = 16,
    ActSearchText = 17,
    // 18 is not assigned.
    ActLinkURL = 19,
    ActSendEMail = 20,
    ActWebCommand = 21,
    ActPlaySound = 22,
    ActRecSound = 23,
    ActSpeak = 24,
    ActSetVolume = 25,
    ActSwitchSound = 26,
    ActQuestion = 27,
    ActListProduct = 28,
    ActListOrder = 29,
    ActListPrint = 30,

    ActChkQuestion = 50,
    ActChkUserData = 51,
    ActChkVarStore = 60,
    ActChkVarDisplay = 61,
    ActTxfQuestion = 75,
    ActTxfUserData = 76,
    ActTxfScore = 77,
    ActTxfInternet = 78,
    ActTxfSpeak = 79,
    ActTxtPercent = 80,
    ActTxfVarStore = 81,
    ActTxfVarDisplay = 82,
    ActTxfVarFormula = 83,
    ActImgImage = 90,
    // The two codes below have no name as far as the user or a document is
    // concerned (LinkActions::Name gives ""); the constants exist for code.
    ActVerifyButton = 100,   // correction button of the questionnaire
    ActEmptyCondition = 1000 // placeholder link of a conditional button's condition
};

struct LinkActionInfo
{
    qint32 code = -1;
    QString name;     // "ActNewNode"; "" for 100 and 1000
    QString category; // editor category ("Navigazione"); "" at the top level and for object codes
    QString entry;    // editor entry ("Nuovo nodo"); "" for object codes
    int page = -1;    // editor page; -1 for object codes
};

namespace LinkActions {

// The action codes 0-30 (18 left out), in code order.
const QList<LinkActionInfo> &Actions();
// The object codes 50-1000, in code order.
const QList<LinkActionInfo> &Objects();

bool IsAction(qint32 code);
bool IsObject(qint32 code);
// Info of an action or object code; code -1 for any other value.
LinkActionInfo Info(qint32 code);
QString Name(qint32 code);
// The code of an action name ("ActShowWindow"); -1 when unknown.
qint32 CodeOf(const QString &name);

} // namespace LinkActions
