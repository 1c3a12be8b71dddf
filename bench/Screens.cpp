// The real scenes, played as the stand-in's veteran: 339 generals and 500 stacks.

#include "bench/Stopwatch.h"
#include "shell/mail/MailManage.h"
#include "shell/rw/UIControle.h"
#include "support/Network.h"
#include "support/screens/Session.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

using standin::Player;

/// In a new QML engine each time, from the scene's files to its first frame. Of several builds the median counts.
void buildMainScene(benchmark::State& state) {
    for (auto _ : state) {
        test::Session session;
        session.startGame();
        test::logIn(session.server);
        const Stopwatch watch(CLOCK_PROCESS_CPUTIME_ID);
        engine::stage().loadScene(shell::Game::MainScene);
        session.frames();
        test::render();
        state.SetIterationTime(watch.real() / 1e3);
        state.counters["cpu_ms"] = watch.cpu();
    }
}
BENCHMARK(buildMainScene)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// What one step of play costs, in milliseconds.
struct Cost {
    double real = qInf();
    double cpu = qInf();
    double withDrawing = qInf();
};

/// The cost of each step, by its name. Of several tries the least counts: the rest is the machine's other work.
class Steps {
public:
    /// Runs `step` and the layout that follows from it; then draws the frame.
    void measure(const QString& name, const std::function<void()>& step) {
        Cost& cost = m_costs[name];
        const QObject scope;
        const Stopwatch watch;
        step();
        QObject::connect(&engine::stage().window(), &QQuickWindow::afterAnimating, &scope, [&] {
            cost.real = std::min(cost.real, watch.real());
            cost.cpu = std::min(cost.cpu, watch.cpu());
        });
        test::render();
        cost.withDrawing = std::min(cost.withDrawing, watch.real());
    }

    double highest(double Cost::*kind) const {
        return std::ranges::max(m_costs | std::views::values | std::views::transform(kind));
    }

    /// A line for each of the slowest steps: where to look first.
    QString ranking() const {
        constexpr int length = 8;
        std::multimap<double, QString, std::greater<>> lines;
        for (const auto& [name, cost] : m_costs) {
            lines.emplace(cost.real, QString::asprintf("\n%6.1f ms (%.1f of processor time, %.1f with drawing): %s",
                                                       cost.real, cost.cpu, cost.withDrawing, qUtf8Printable(name)));
        }
        QString text;
        for (const QString& line : lines | std::views::values | std::views::take(length))
            text += line;
        return text;
    }

private:
    std::map<QString, Cost> m_costs;
};

#define LIST_PUSH(Wire, name, ...) {#name, [](Player& player) { player.push(player.name); }},
#define NO_PUSH(...)
const std::pair<const char*, void (*)(Player&)> listPushes[] = {ACCOUNT_LISTS(LIST_PUSH, LIST_PUSH, NO_PUSH)};
#undef NO_PUSH
#undef LIST_PUSH

/// Opens each panel for the first time, which is when it makes its cells, and has every list pushed while it is open.
void playEveryStep(Steps& steps) {
    test::Session session;
    session.enterMainScene();
    for (const auto& panel : std::vector(engine::find<RW::UIControle>()->uiItems)) {
        const QString name = panel->object().name();
        steps.measure("opening " + name, [&] { HX::openPanel(name); });
        for (int frame = 1; frame <= 3; ++frame) // answers arrive, and some panels fill their lists only now
            steps.measure(base::format("frame {0} after opening {1}", frame, name), [&] { session.frames(); });
        for (const auto& [list, push] : listPushes) {
            session.server.edit(push);
            steps.measure(base::format("{0} pushed into {1}", list, name), [&] { test::settle(session.server); });
        }
    }
}

void slowestStep(benchmark::State& state) {
    Steps steps;
    for (auto _ : state)
        playEveryStep(steps);
    state.counters["ms"] = steps.highest(&Cost::real);
    state.counters["cpu_ms"] = steps.highest(&Cost::cpu);
    state.counters["with_drawing_ms"] = steps.highest(&Cost::withDrawing);
    state.SetLabel(steps.ranking().toStdString());
}
BENCHMARK(slowestStep)->Iterations(3)->Unit(benchmark::kSecond);

void refill(benchmark::State& state, int rows) {
    test::Session session;
    session.enterMainScene();
    session.edit([&](Player& player) { player.mails.assign(rows, Veltor::mail(base::at(player.mails, 0))); });
    session.open("MailManage");
    const auto mailBox = engine::find<HX::MailManage>();
    for (auto _ : state)
        mailBox->refesh();
}
BENCHMARK_CAPTURE(refill, 100, 100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(refill, 10000, 10'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
