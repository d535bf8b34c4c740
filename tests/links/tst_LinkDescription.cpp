// Every action and object code, with each data variant, against the exact
// Italian description; and the linker's LinkDescr around it.
#include "links/LinkAction.h"
#include "links/LinkDescription.h"
#include "TestEnvironment.h"
#include "classLinker.h"

#include <QSet>
#include <QTest>

// Table-driven test of the Italian text that LinkDescription::Describe produces for each link
// code, and of how classLinker::LinkDescr picks a link and reports problems in the log. QtTest
// runs these slots in the order they are declared, and it calls describe_data just before
// describe. That fills mCovered before tableCoversEveryCode reads it. If tableCoversEveryCode were
// run on its own, the set would still be empty and the check would fail.
class tst_LinkDescription : public QObject
{
    Q_OBJECT
private slots:
    void describe_data();
    void describe();
    void tableCoversEveryCode();
    void linkDescrPicksTheLinkByIndex();
    void linkDescrOnEmptyOrMissingSetLogs_data();
    void linkDescrOnEmptyOrMissingSetLogs();
    void linkDescrIndexOutsideSetIsEmpty();
    void fourthHideCaption();

private:
    // Codes that have at least one row in describe_data. Being a set, a code with many rows counts
    // once, so tableCoversEveryCode only asks whether each code appears at all.
    QSet<qint32> mCovered;
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_LinkDescription::describe_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("expected");
    // Every row goes through this helper so that no code can get a row without also being marked
    // as covered.
    auto row = [this](const char *name, int action, const QString &data, const QString &expected) {
        mCovered.insert(action);
        QTest::newRow(name) << action << data << expected;
    };

    row("0 new node", 0, "", "Salta ad un nuovo nodo (non ancora creato)");
    row("1 previous node", 1, "-1", "Salta al nodo precedente");
    row("1 previous section", 1, "-2", "Salta al capoverso precedente");
    row("1 node 12", 1, "12", "Salta al nodo 12");
    // With empty data the description is still built around the empty field, so the text keeps its
    // trailing space instead of being dropped.
    row("1 empty", 1, "", "Salta al nodo ");
    row("2 document", 2, "Documenti/altro.dmt|3", "Apre il documento Documenti/altro.dmt al nodo 3");
    // Both the file and the node fields are empty here, which leaves two blank slots: one gives a
    // double space and the other a trailing space.
    row("2 empty", 2, "", "Apre il documento  al nodo ");
    row("3 path", 3, "percorsi/giro.nav", "Riproduce il percorso di navigazione percorsi/giro.nav");
    row("4 language", 4, "2", "Cambia la lingua corrente");
    // Empty data leaves the seconds blank and is read as not asking for confirmation. The
    // confirmation only turns on when the second field is 1.
    row("5 as the editor writes it", 5, "", "Termina il programma (pausa di  secondi, non chiede conferma)");
    row("5 asks", 5, "5|1", "Termina il programma (pausa di 5 secondi, chiede conferma)");
    row("5 does not ask", 5, "5|0", "Termina il programma (pausa di 5 secondi, non chiede conferma)");
    // The first field picks the window name, with 0 to 6 giving Immagine through Browser. The
    // third field is the file shown.
    row("6 image", 6, "0||img/foto.jpg||0|3|0", "Visualizza in una finestra Immagine il file img/foto.jpg");
    row("6 text", 6, "1|4|testi/a.atx||3|3|0|", "Visualizza in una finestra Testo il file testi/a.atx");
    row("6 video", 6, "2||film.avi||1|3|1", "Visualizza in una finestra Filmato il file film.avi");
    row("6 ole", 6, "3||foglio.ole||0|3|0", "Visualizza in una finestra Oggetto OLE il file foglio.ole");
    row("6 database", 6, "4||dati.frt||0|3|0", "Visualizza in una finestra Database il file dati.frt");
    row("6 internet", 6, "5||pagina.htm||0|3|0", "Visualizza in una finestra Internet il file pagina.htm");
    row("6 browser", 6, "6||Immagini||0|3|0", "Visualizza in una finestra Browser il file Immagini");
    // A kind outside 0 to 6, or a blank kind, keeps the sentence but leaves the window name empty.
    row("6 kind 7", 6, "7||x.txt||0|3|0", "Visualizza in una finestra  il file x.txt");
    row("6 kind blank", 6, "", "Visualizza in una finestra  il file ");
    row("7 note", 7, "note.txt|0|Arial|12|1|0|0|0|0|16777215", "Visualizza la nota di testo contenuta in note.txt");
    row("8 memorize", 8, "", "Memorizza il nodo corrente per essere richiamato in seguito");
    row("9 find", 9, "1|1|0|0|1", "Visualizza la finestra per la ricerca di un nodo");
    // In mode 0 the third field is not part of the text. Only the second field is named.
    row("10 program", 10, "0|prog/calc|[nome]", "Esegue il file prog/calc");
    row("10 associated", 10, "1|doc.pdf", "Esegue il file doc.pdf");
    // Mode 2 shows the folder in upper case, so "/home/anna/Foto" becomes "/HOME/ANNA/FOTO".
    row("10 folder upper case", 10, "2|/home/anna/Foto", "Visualizza la cartella: /HOME/ANNA/FOTO");
    // Unlike action 1, an empty mode for 10 and 11 gives no text at all.
    row("10 no mode", 10, "", "");
    row("11 dialog", 11, "0||250|250|1|0", "Visualizza la finestra di stampa");
    row("11 file", 11, "1|stampa.txt|250|250|0|1", "Avvia la stampa del file stampa.txt");
    row("11 no mode", 11, "", "");
    row("12 mouse enabled", 12, "0|5|1|0", "Effettua una pausa di 5 secondi (mouse abilitato)");
    row("12 mouse disabled", 12, "0|5|0|2", "Effettua una pausa di 5 secondi (mouse disabilitato)");
    row("12 click", 12, "1|1|0|0", "Effettua una pausa fino al clic dell'utente");
    // An empty field list falls to the click variant, not to a pause of blank seconds.
    row("12 empty waits for click", 12, "", "Effettua una pausa fino al clic dell'utente");
    // If the third field is missing, the mouse counts as enabled, the same as when it is 1.
    row("12 mouse field missing", 12, "0|9", "Effettua una pausa di 9 secondi (mouse abilitato)");
    row("13 enlarge", 13, "0|10", "Ingrandisce la finestra immagine del nodo");
    row("13 reduce", 13, "1|10", "Riduce la finestra immagine del nodo");
    // For codes 13, 14 and 15, a mode outside the listed values gives an empty description.
    row("13 other", 13, "2|10", "");
    row("14 up", 14, "0|10", "Sposta in alto il contenuto della finestra immagine del nodo");
    row("14 down", 14, "1|10", "Sposta in basso il contenuto della finestra immagine del nodo");
    row("14 left", 14, "2|10", "Sposta a sinistra il contenuto della finestra immagine del nodo");
    row("14 right", 14, "3|10", "Sposta a destra il contenuto della finestra immagine del nodo");
    row("14 other", 14, "4|10", "");
    row("15 play", 15, "0", "Avvia o interrompe la riproduzione del video");
    row("15 stop", 15, "1", "Ferma e riavvolge la riproduzione del video");
    row("15 other", 15, "", "");
    row("16 anchor", 16, "3", "Si collega ad una parola del testo del nodo corrente");
    row("17 new search", 17, "0|0", "All'interno del nodo inizia una nuova ricerca del testo");
    row("17 continue", 17, "0|1", "All'interno del nodo continua la ricerca");
    row("17 document", 17, "1|0", "Visualizza la finestra di ricerca del testo all'interno del documento");
    row("17 other", 17, "", "");
    row("18 unassigned", 18, "0|1", "");
    row("19 site", 19, "http://www.esempio.it|0", "Si connette al sito http://www.esempio.it");
    row("20 mail", 20, "info@esempio.it|Informazioni", "Invia un Email a info@esempio.it");
    row("21 back", 21, "0", "Comando 'Indietro' per la finestra Internet del nodo");
    row("21 forward", 21, "1", "Comando 'Avanti' per la finestra Internet del nodo");
    row("21 refresh", 21, "2", "Comando 'Aggiorna' per la finestra Internet del nodo");
    row("21 stop", 21, "3", "Comando 'Termina' per la finestra Internet del nodo");
    // Unlike codes 13 and 14, an unknown command for 21 keeps the sentence and only leaves the
    // command name blank.
    row("21 other", 21, "9", "Comando  per la finestra Internet del nodo");
    row("22 file", 22, "0|suoni/campana.wav|0", "Riproduce il file sonoro suoni/campana.wav");
    // In mode 1 the second field is read as a CD track number, not as a file name.
    row("22 cd", 22, "1|3|0", "Riproduce la traccia CD audio 3");
    row("22 recorded", 22, "2|Registrazione.wav|1", "Riproduce il file sonoro registrato in Registrazione.wav");
    row("22 other", 22, "", "");
    row("23 record", 23, "Registrazione.wav", "Visualizza la finestra per la registrazione del suono Registrazione.wav");
    row("24 field", 24, "0||5|5", "Avvia la lettura del testo inserito nel campo Speak");
    row("24 file", 24, "1|testi/leggi.txt|5|5", "Avvia la lettura del testo contenuto nel file: testi/leggi.txt");
    row("24 other", 24, "", "");
    row("25 volume", 25, "1", "Regola il volume del suono");
    // Each of the four fields set to 1 adds one phrase, in a fixed order and joined with "; ". If
    // all four are 0, only the bare sentence is left.
    row("26 soundtrack only", 26, "0|0|1|0", "Attiva/Disattiva i suoni della colonna sonora");
    row("26 none", 26, "0|0|0|0", "Attiva/Disattiva i suoni");
    row("26 all", 26, "1|1|1|1",
        "Attiva/Disattiva i suoni di ingresso al nodo; della diapositiva; della colonna sonora; del clic sui pulsanti");
    row("26 first and last", 26, "1|0|0|1", "Attiva/Disattiva i suoni di ingresso al nodo; del clic sui pulsanti");
    row("27 print", 27, "0", "Stampa il resoconto del questionario del documento");
    row("27 show document", 27, "1|0", "Visualizza il resoconto del documento");
    row("27 show node", 27, "1|1", "Visualizza il resoconto di questo nodo");
    row("27 save install folder", 27, "2|0|", "Salva il resoconto del questionario nella cartella di installazione");
    row("27 save folder", 27, "2|1|/home/anna/Risultati",
        "Salva il resoconto del questionario nella cartella /home/anna/Risultati");
    row("27 reset", 27, "3|1", "");
    row("28 product", 28, "A01|P22|S3", "Ordina un prodotto (Azienda: A01, codice: P22, sottocodice: S3)");
    row("28 no sub-code", 28, "A01|P22", "Ordina un prodotto (Azienda: A01, codice: P22, sottocodice: )");
    row("29 on top", 29, "True", "Visualizza il riepilogo degli articoli ordinati (sempre in primo piano)");
    // "True" and "Vero" both select the on-top wording, while "False" and empty data do not.
    row("29 on top, other writer", 29, "Vero", "Visualizza il riepilogo degli articoli ordinati (sempre in primo piano)");
    row("29 not on top", 29, "False", "Visualizza il riepilogo degli articoli ordinati");
    row("29 empty", 29, "", "Visualizza il riepilogo degli articoli ordinati");
    row("30 preview", 30, "", "Visualizza l'anteprima di stampa degli ordini");
    // Codes 50, 51, 60 and 61 end with "(Tasto scelta)", which their counterparts 75, 76, 81 and
    // 82 do not.
    row("50 question", 50, "Capitale d'Italia?|Roma|1|1|0|2|0",
        "Domanda: \"Capitale d'Italia?\" (Roma) (Tasto scelta)");
    row("51 user datum", 51, "Età|30", "Dato dell'utente: \"Età\" (30) (Tasto scelta)");
    row("60 store", 60, "Luce|True", "Variabile: memorizza 'Luce' (Tasto scelta)");
    row("61 display", 61, "Luce", "Variabile: visualizza 'Luce' (Tasto scelta)");
    // For 75 the third field decides whether the fourth field, the answer, is shown in
    // parentheses. A 0 there drops the parentheses entirely.
    row("75 free, correction", 75, "Chi scrisse l'Eneide?|1|1|Virgilio|2|0",
        "Domanda: \"Chi scrisse l'Eneide?\" (Virgilio)");
    row("75 free, no correction", 75, "Chi scrisse l'Eneide?|1|0|Virgilio|2|0", "Domanda: \"Chi scrisse l'Eneide?\"");
    // When the correction flag is set but the fourth field is empty, the description still shows a
    // pair of empty parentheses.
    row("75 list, correction", 75, "Colore?|0|1||1|0|2|rosso|verde|blu", "Domanda: \"Colore?\" ()");
    row("76 user datum", 76, "Nome|1", "Dato dell'utente: \"Nome\"");
    row("77 right", 77, "0", "Visualizza il totale delle risposte giuste");
    row("77 wrong", 77, "1", "Visualizza il totale delle risposte errate");
    row("77 score", 77, "2", "Visualizza il totale del punteggio");
    row("77 other", 77, "3", "");
    row("78 internet", 78, "1", "Collegamento al sito indicato nel campo testo");
    row("79 speak", 79, "", "Campo utilizzato per la lettura del testo tramite il modulo Speak");
    row("80 percent", 80, "1", "Visualizza la percentuale dei nodi visitati di questo documento");
    row("81 store", 81, "Totale|0|True", "Variabile: memorizza 'Totale'");
    row("82 display", 82, "Totale|2", "Variabile: visualizza 'Totale'");
    // The formula is taken from the first field. The later fields do not appear in the text.
    row("83 formula", 83, "[a]+[b]|True|Somma|2", "Variabile: visualizza Calcolo '[a]+[b]'");
    row("90 image field", 90, "", "");
    row("100 answers of node", 100, "0|0", "Tasto di correzione relativo alle risposte del nodo");
    // The first field picks score (1) or answers (0), and the second picks document (1) or node
    // (0). Fields after these are ignored, and empty data falls to score of document.
    row("100 score of document", 100, "1|1|x|y", "Tasto di correzione relativo al punteggio del documento");
    row("100 answers of document", 100, "0|1", "Tasto di correzione relativo alle risposte del documento");
    row("100 score of node", 100, "1|0", "Tasto di correzione relativo al punteggio del nodo");
    row("100 empty", 100, "", "Tasto di correzione relativo al punteggio del documento");
    // These rows expect empty text. The 1000 row also puts 1000 into mCovered, so the table check
    // passes if the action tables list that code.
    row("1000 placeholder", 1000, "", "");
    row("31 unknown", 31, "1", "");
    row("negative unknown", -1, "", "");
}

void tst_LinkDescription::describe()
{
    QFETCH(int, action);
    QFETCH(QString, data);
    QFETCH(QString, expected);
    // Each row is wrapped in a single XeLink made from its code and data, so Describe is tested
    // without any linker or link set.
    QCOMPARE(LinkDescription::Describe(XeLink(action, data)), expected);
}

// The table above and the action table must not drift apart.
void tst_LinkDescription::tableCoversEveryCode()
{
    // Walks both the action and the object tables. Every code found there must have a row above,
    // and the failure message names the missing code.
    for (const auto *table : {&LinkActions::Actions(), &LinkActions::Objects()})
        for (const LinkActionInfo &info : *table)
            QVERIFY2(mCovered.contains(info.code), qPrintable(QString::number(info.code)));
}

void tst_LinkDescription::linkDescrPicksTheLinkByIndex()
{
    // Each test has its own environment here, so the log read below holds only what this test
    // wrote.
    TestEnvironment env;
    XeLinkSet set;
    QVERIFY(set.Add(XeLink(ActShowWindow, "0||a.jpg||0|3|0")));
    QVERIFY(set.Add(XeLink(ActJumpToNode, "4")));
    QVERIFY(set.Add(XeLink(ActMemNode, "")));
    classLinker linker;
    linker.SetLinks(set);
    // LinkDescr counts from 1: index 1 is the first link added, the image window, and 3 is the
    // last.
    QCOMPARE(linker.LinkDescr(1), QStringLiteral("Visualizza in una finestra Immagine il file a.jpg"));
    QCOMPARE(linker.LinkDescr(2), QStringLiteral("Salta al nodo 4"));
    QCOMPARE(linker.LinkDescr(3), QStringLiteral("Memorizza il nodo corrente per essere richiamato in seguito"));
    // Describing valid indexes writes nothing to the log.
    QVERIFY(env.readLog().isEmpty());
}

void tst_LinkDescription::linkDescrOnEmptyOrMissingSetLogs_data()
{
    QTest::addColumn<bool>("assignSet");
    QTest::newRow("empty set") << true;
    QTest::newRow("no set") << false;
}

void tst_LinkDescription::linkDescrOnEmptyOrMissingSetLogs()
{
    QFETCH(bool, assignSet);
    TestEnvironment env;
    XeLinkSet empty;
    classLinker linker;
    // With assignSet false, the linker never receives a set. Both rows must give the same empty
    // result and the same log message.
    if (assignSet)
        linker.SetLinks(empty);
    QCOMPARE(linker.LinkDescr(1), QString());
    const QString log = env.readLog();
    // Exactly one newline means LinkDescr writes one log line per call, not one per check.
    QCOMPARE(log.count(QLatin1Char('\n')), 1);
    QVERIFY2(log.contains(QStringLiteral("Errore: classLinker.LinkDescr: insieme di collegamenti vuoto")),
             qPrintable(log));
}

void tst_LinkDescription::linkDescrIndexOutsideSetIsEmpty()
{
    TestEnvironment env;
    XeLinkSet set;
    QVERIFY(set.Add(XeLink(ActMemNode, "")));
    classLinker linker;
    linker.SetLinks(set);
    // With a single link only index 1 is valid. Zero, one past the end and a negative index all
    // return an empty string.
    QCOMPARE(linker.LinkDescr(0), QString());
    QCOMPARE(linker.LinkDescr(2), QString());
    QCOMPARE(linker.LinkDescr(-1), QString());
}

void tst_LinkDescription::fourthHideCaption()
{
    // The argument chooses between the two captions: false gives the click wording and true gives
    // the do-not-hide wording.
    QCOMPARE(LinkDescription::LinkClickHideCaption(false), QStringLiteral("Sul click del collegamento"));
    QCOMPARE(LinkDescription::LinkClickHideCaption(true), QStringLiteral("Non nascondere la finestra"));
}

// Builds main on QCoreApplication, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_LinkDescription)
#include "tst_LinkDescription.moc"
