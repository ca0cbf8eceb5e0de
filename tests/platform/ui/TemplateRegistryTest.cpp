// Templates registered by a function are made only when templates are first asked for, and
// registrations keep their order whether made at once or later.
#include "platform/ui/dialogs/TemplateRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace ui = vd::ui;

// Counts how often LaterTemplates runs; the first test reads it as 0 before any lookup and 1 after
// three.
int made = 0;

ui::DialogTemplate Captioned(int id, const char* caption)
{
    ui::DialogTemplate t;
    t.id = id;
    t.caption = caption;
    return t;
}

std::vector<ui::DialogTemplate> LaterTemplates()
{
    ++made;
    return {Captioned(1, "later"), Captioned(2, "later")};
}

TEST(TemplateRegistry, ASourceIsMadeOnceWhenTemplatesAreFirstAskedFor)
{
    // The registration keeps the function uncalled until findTemplate or registeredTemplateIds
    // first asks; the three lookups below call it once.
    const ui::TemplateRegistration registration("Lazy", LaterTemplates);
    EXPECT_EQ(made, 0);
    ASSERT_NE(ui::findTemplate("Lazy", 2), nullptr);
    EXPECT_EQ(ui::findTemplate("Lazy", 2)->caption, "later");
    EXPECT_EQ(ui::registeredTemplateIds("Lazy"), (std::vector<int>{1, 2}));
    EXPECT_EQ(made, 1);
}

TEST(TemplateRegistry, LaterRegistrationsReplaceEarlierOnesInEitherForm)
{
    // Three registrations for one module: the function's template 1 replaces "first", and the
    // later direct template 2 replaces the function's, so the last registration of each id wins in
    // either form.
    ui::registerTemplates("Lazy", {Captioned(1, "first")});
    ui::registerTemplates("Lazy", LaterTemplates);
    ui::registerTemplates("Lazy", {Captioned(2, "last")});
    EXPECT_EQ(ui::findTemplate("Lazy", 1)->caption, "later");
    EXPECT_EQ(ui::findTemplate("Lazy", 2)->caption, "last");
    const std::vector<std::string> modules = ui::registeredModules();
    EXPECT_NE(std::find(modules.begin(), modules.end(), "Lazy"), modules.end());
}

} // namespace
