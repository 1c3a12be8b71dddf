// The main screen left alone: the real loop on the real clock, with the stand-in in a process of its own.

#include "base/Log.h"
#include "bench/Child.h"
#include "bench/Stopwatch.h"
#include "net/app/VeltorApp.h"
#include "platform/Sandbox.h"
#include "shell/Game.h"
#include "shell/Screen.h"
#include "standin/Accounts.h"
#include "standin/Settings.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

namespace bench {
namespace {

using namespace std::chrono_literals;

void letPass(std::chrono::milliseconds span) {
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

/// While one exists, adds up the rectangles that the software renderer says it has repainted.
class Repaints {
public:
    Repaints() : m_usualSink(base::log::setSink([this](auto, const QString& line) { note(line); })) {
        QLoggingCategory::setFilterRules("qt.scenegraph.softwarecontext.renderer.debug=true");
    }
    ~Repaints() {
        QLoggingCategory::setFilterRules({});
        base::log::setSink(m_usualSink);
    }

    int frames = 0;
    double pixels = 0;

private:
    /// "render QRegion(0,0 8x8) ..." or "render QRegion(size=2, bounds=(0,0 8x9) - [(0,0 8x8), (0,8 4x1)]) ..."
    void note(const QString& line) {
        static const QRegularExpression rectangle(R"((?<!bounds=)\(\d+,\d+ (\d+)x(\d+)\))");
        if (!line.startsWith(u"render QRegion"))
            return;
        ++frames;
        for (const QRegularExpressionMatch& match : rectangle.globalMatch(line))
            pixels += match.captured(1).toDouble() * match.captured(2).toDouble();
    }

    const base::log::Sink m_usualSink;
};

void enterMainScene(engine::Stage& stage) {
    stage.window().show();
    stage.run();
    Veltor::VeltorApp::getSingleton()->login(standin::account::veteran, standin::Settings().password, "benchmark");
    for (const QDeadlineTimer patience(30s); !HX::account(); letPass(100ms)) {
        if (patience.hasExpired())
            throw base::Error("the login does not succeed");
    }
    stage.loadScene(shell::Game::MainScene);
    letPass(3s); // for the toasts of the login to fade
}

void idleMainScreen(benchmark::State& state) {
    Child server("corvenna-standin");
    platform::Sandbox device;
    device.configure([&](platform::Config& config) { config.server.port = base::parseInt(server.awaitLine()); });
    shell::Game game;
    enterMainScene(game.stage());

    for (auto _ : state) {
        const Repaints repaints;
        const Stopwatch watch(CLOCK_PROCESS_CPUTIME_ID);
        letPass(10s);
        state.counters["%_of_a_core"] = 100 * watch.cpu() / watch.real();
        const QSize window = game.stage().window().size();
        state.counters["repaints_a_second"] = repaints.frames / (watch.real() / 1e3);
        state.counters["%_repainted"] = 100 * repaints.pixels / repaints.frames / window.width() / window.height();
    }
}
BENCHMARK(idleMainScreen)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
