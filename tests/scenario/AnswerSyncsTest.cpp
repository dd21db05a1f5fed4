#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/ProcessState.h"
#include "platform/store/Store.h"
#include "support/EveryOutcomeBot.h"
#include "support/PlayedGame.h"
#include "support/SyncCountingVfs.h"

namespace {

// The bot plays on the real store on disk, hints, wrong picks, skips, time-outs and the rewards of
// answers in a row included: from one outcome to the next, the write-ahead log is synced at most
// twice (the outcome with all that changed with it, and a reward paid after it), and a question
// that pays no reward costs one sync.
TEST(AnswerSyncs, AnAnsweredQuestionCostsAtMostTwoSyncs) {
    const SyncCountingVfs counting;  // before the store opens
    engine::ProcessState::ResetAll();
    PlayedGame played;
    played.game.engine().store().SetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, 100);
    played.Start();
    played.ReachMainMenu();

    constexpr int questions = 24;
    AutoPlayer player(played.game.engine(), EveryOutcomeBot(questions));
    std::vector<uint64_t> syncs;
    uint64_t atLastOutcome = SyncCountingVfs::walSyncs();
    int finished = 0;
    for (double t = 0; t < 60.0 * 25 && player.Act(); t += GameHarness::frameSeconds) {
        played.game.Frame();
        if (player.questionsPlayed() == finished) continue;
        finished = player.questionsPlayed();
        syncs.push_back(SyncCountingVfs::walSyncs() - atLastOutcome);
        atLastOutcome = SyncCountingVfs::walSyncs();
    }
    ASSERT_EQ(player.questionsPlayed(), questions);
    ASSERT_EQ(syncs.size(), static_cast<size_t>(questions));

    std::map<uint64_t, int> costs;
    for (const uint64_t count : syncs) ++costs[count];
    std::string spread;
    for (const auto& [count, times] : costs)
        spread += std::to_string(times) + "x" + std::to_string(count) + " ";
    RecordProperty("syncs_per_question", spread);
    // The first includes what the start and the way to the first question saved.
    EXPECT_LE(*std::max_element(syncs.begin() + 1, syncs.end()), 2u) << spread;
    EXPECT_GT(costs[1], questions / 2) << "most questions pay no reward: one sync each; " << spread;
}

}  // namespace
