#include "program/ApplicationStart.h"

#include "app/shell/LeftDeletions.h"
#include "app/shell/ProfileWriteFailures.h"
#include "app/shell/SignalledEnd.h"
#include "app/shell/TerminationSignals.h"
#include "platform/dc/FontWarmUp.h"
#include "platform/dc/ImageFormatsWarmUp.h"
#include "platform/fs/rewrite/ReplacementFiles.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/ui/toolkit/FontConfigurationEnd.h"
#include "platform/ui/windows/FrameWindow.h"
#include "platform/ui/toolkit/QtTranslations.h"
#include "program/VeldoranApp.h"

#include <QApplication>

#include <clocale>
#include <csignal>

int runApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Ends last before the toolkit: Qt's teardown then finds no font configuration to end.
    vd::ui::FontConfigurationEnd fontsEnd;
    // The menu bar's titles mix half-width katakana, kanji, hiragana and Latin letters: their fonts
    // are found while the start does the rest.
    vd::FontWarmUp fontsAhead("ﾌｧｲﾙ(F) 地図 の 表示");
    // The menu bar reads the picture of its overflow arrow as it is made.
    vd::ImageFormatsWarmUp imageFormatsAhead;
    // Qt takes the locale from the environment; the system's number texts must not follow it.
    std::setlocale(LC_NUMERIC, "C");
    vd::ui::installQtJapanese();

    // From the first moment a termination signal closes the frame the normal way, once the
    // handler that runs has returned, so the objects of the run are destroyed in order (the
    // document writes its settings then). One that comes before the frame exists closes the frame
    // as soon as it is built. Either way no message of the start or the end waits for an answer.
    CVeldoranApp* running = nullptr;
    SignalledEnd signalledEnd;
    TerminationSignals terminationSignals([&] {
        signalledEnd.begin();
        if (running && running->m_pMainWnd)
            running->m_pMainWnd->RequestClose();
    });
    // A file-size limit makes a write fail (and be told) instead of killing the program mid-save.
    std::signal(SIGXFSZ, SIG_IGN);
    TellFailedProfileWrites();

    // A deletion a killed window left half done is settled before the bundled files are put in:
    // one of them could take a name a file is to go back to.
    // What is told counts as seen only where the user closed the message, not the run's end.
    const auto ending = [&] { return signalledEnd.begun(); };
    SettleLeftDeletions(vd::applicationFolderPath().string(), ending);
    // Later, whichever window takes a list's lock settles one left beside it: told once the lock
    // has gone.
    TellLeftDeletionsWhenFree(ending);
    // Created and seeded before anything reads from it; what a killed save left there goes.
    vd::applicationFolder();
    vd::removeLeftReplacements(vd::applicationFolderPath().string());

    // The document, then the frame with its view.
    CVeldoranApp veldoran;
    if (!veldoran.InitInstance())
        return 1;
    running = &veldoran;
    if (signalledEnd.begun() && veldoran.m_pMainWnd)
        veldoran.m_pMainWnd->RequestClose();
    // Runs until the frame is closed, then releases the frame (and its view) and the document.
    return veldoran.Run();
}
