// The scene's description for screen readers follows the bias state, by
// steps and by jumps, and each state has a text of its own.
#include "AnimationFixture.h"

#include "SceneDescription.h"

#include <algorithm>
#include <set>
#include <string>

using SceneDescriptionTest = AnimationFixture;

TEST_F(SceneDescriptionTest, FollowsTheStateWhicheverWayItIsReached)
{
    EXPECT_EQ(form().Panel2->AccessibleDescription.get(), sceneDescription(0));
    for (int position : {1, 2, 3, 2, 1, 0, -1, 3, -1, 2, 0}) {
        select(position);
        EXPECT_EQ(form().Panel2->AccessibleDescription.get(), sceneDescription(position))
            << "at " << position;
    }
}

TEST(SceneDescriptions, FiveDistinctTextsOfOneToThreeSentences)
{
    std::set<std::string> texts;
    for (int position = -1; position <= 3; ++position) {
        const std::string text = sceneDescription(position);
        texts.insert(text);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '.') << position;
        // Decimal commas ("0,2 V") never end a sentence; full stops do.
        const auto sentences = std::count(text.begin(), text.end(), '.');
        EXPECT_GE(sentences, 1) << position;
        EXPECT_LE(sentences, 3) << position;
    }
    EXPECT_EQ(texts.size(), 5u);
    EXPECT_FALSE(std::string(SceneName).empty());
}
