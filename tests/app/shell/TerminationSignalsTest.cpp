// An ending signal is taken up by the event loop, which ends the run the normal way; one that no
// event loop takes up during the start (it reads on before its loop runs) still ends the process,
// by the signal's own action. After the start a signal waits for the loop however long a command
// holds it, and the command learns at once that the end was asked for. Each case runs in a child
// process, which the signal is sent to.
#include "app/shell/TerminationSignals.h"
#include "platform/ui/seam/Ui.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

// Longer than the event loop is given to take a signal up; only a bound against a hang otherwise.
void sleepFor(std::chrono::seconds seconds)
{
    const auto end = std::chrono::steady_clock::now() + seconds;
    while (std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

TEST(TerminationSignals, EndTheProcessWhenNoEventLoopTakesThemUp)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TerminationSignals handled([] { std::exit(3); });
            std::raise(SIGTERM);
            sleepFor(std::chrono::seconds(30)); // a start that never comes to its event loop
            std::exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
}

TEST(TerminationSignals, AreTakenUpByTheEventLoop)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool taken = false;
            TerminationSignals handled([&taken] {
                taken = true;
                QCoreApplication::quit();
            });
            std::raise(SIGTERM);
            QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
            QCoreApplication::exec();
            sleepFor(std::chrono::seconds(5)); // the normal end may take its time
            std::exit(taken ? 0 : 4);
        },
        testing::ExitedWithCode(0), "");
}

// A long command after the start (one that delivers no events) hears the signal at once, stops at
// its next step and returns to the loop, which then ends the run with its settings written: the
// signal does not end the process meanwhile.
TEST(TerminationSignals, AfterTheStartWaitForTheLoopAndAskLongCommandsToStop)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int signalNumber : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        EXPECT_EXIT(
            {
                bool taken = false;
                TerminationSignals handled([&taken] {
                    taken = true;
                    QCoreApplication::quit();
                });
                TerminationSignals::startIsOver();
                std::raise(signalNumber);
                if (!vd::ui::endRequested())
                    std::exit(5);
                sleepFor(std::chrono::seconds(5)); // a command's step, longer than the start's grace
                QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
                QCoreApplication::exec();
                std::exit(taken ? 0 : 4);
            },
            testing::ExitedWithCode(0), "");
    }
}

} // namespace
