/*
 * Works out the expert's next decision on a worker thread over a copy of the war. The answer is
 * handed back on the window's thread. holdsTick starts the worker only when the expert is next and
 * no ready answer matches the current seed. finished joins the thread, drops the copy and stores
 * the answer.
 */
#include "ui/expert_thinker.h"

#include "ai/expert_player.h"
#include "war/game.h"

namespace tarkhal {

ExpertThinker::ExpertThinker(Game& game) : game_(game) {}

ExpertThinker::~ExpertThinker() {
    // Destruction waits for a running worker, which still uses copy_ and answer_.
    if (worker_.joinable()) worker_.join();
}

bool ExpertThinker::holdsTick() {
    if (worker_.joinable()) return true;
    if (!expertThinksNext(game_, game_.ai)) return false;
    const std::uint64_t draws = game_.ports().random.draws();
    const ExpertAnswer& ready = game_.ai.expertAnswer;
    // An answer already made for this state and draw count is used as it is.
    if (ready.ready && ready.seed == expertStepSeed(game_.state, draws)) return false;
    copy_ = std::make_unique<QuietWar>(game_);
    copy_->copy(game_, game_.ai, 0);
    worker_ = std::thread([this, draws] {
        answer_ = thinkAhead(copy_->war(), copy_->ai(), draws);
        QMetaObject::invokeMethod(this, &ExpertThinker::finished, Qt::QueuedConnection);
    });
    return true;
}

void ExpertThinker::finished() {
    worker_.join();
    copy_.reset();
    game_.ai.expertAnswer = answer_;
}

} // namespace tarkhal
