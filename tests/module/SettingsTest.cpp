/*
 * Checks how page addresses are made from a stored or default pattern and a text put in place of
 * its %s.
 */
#include "Settings.h"

#include "support/Settings.h"

#include <gtest/gtest.h>

#include <optional>

TEST(Settings, PagesHaveDefaultsAndTheSyncHostHasNone)
{
    EXPECT_STREQ(Settings::MemberPage("a.example").c_str(), "https://a.example/member.jsp");
    EXPECT_STREQ(Settings::GroupOrderPage("a.example").c_str(), "https://a.example/group_order.jsp");
    EXPECT_STREQ(Settings::SyncServerPage("/x").c_str(), "");
}

TEST(Settings, NeitherPatternNorTextIsAFormat)
{
    const test::Setting page("MemberPage", "http://h/%s/%d%n?again=%s");
    // Both %s are filled, while %d and %n stay as plain text. The inserted "%s" is not filled
    // again.
    EXPECT_STREQ(Settings::MemberPage("%s").c_str(), "http://h/%s/%d%n?again=%s");
    EXPECT_STREQ(Settings::MemberPage("v2").c_str(), "http://h/v2/%d%n?again=v2");
}

TEST(Settings, ASecureSchemeInCapitalsStaysSecure)
{
    const test::Setting page("GroupOrderPage", "HTTPS://%s/Order");
    EXPECT_STREQ(Settings::GroupOrderPage("H").c_str(), "https://H/Order");
}

TEST(Settings, APatternKeepsThePageItWasMadeWithAndTakesEachText)
{
    std::optional<test::Setting> page(std::in_place, "MemberPage", "http://old/%s");
    const Settings::MemberPagePattern pattern;
    // emplace destroys the old setting before it makes the new one. The pattern has already taken
    // its page, so only the direct call sees the change.
    page.emplace("MemberPage", "http://new/%s");
    EXPECT_STREQ(pattern.Fill("a").c_str(), "http://old/a");
    EXPECT_STREQ(pattern.Fill("b").c_str(), "http://old/b");
    EXPECT_STREQ(Settings::MemberPage("a").c_str(), "http://new/a");
}
