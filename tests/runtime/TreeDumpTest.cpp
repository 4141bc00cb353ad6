// The display tree as tools read it: drawing order, stage-pixel bounds, inherited visibility,
// class and instance names, and text only where there is text.
#include "runtime/TreeDump.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RuntimeTestSupport.h"
#include "runtime/Button.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"

namespace {

TEST(TreeDumpTest, ObjectsComeFlatInDrawingOrderWithStageBoundsAndInheritedVisibility) {
    rttest::addSolid("DumpPanel", 100, 50, 0x204060);
    rttest::addSolid("ButtonDump", 40, 20, 0x604020, 3);
    rt::Runtime runtime(1, ".");
    auto panel = std::make_shared<rt::Clip>("DumpPanel");
    panel->x = 10;
    panel->y = 20;
    panel->scaleX = panel->scaleY = 2;
    auto button = std::make_shared<rt::Button>("ButtonDump");
    button->name = "mButtonNext";
    button->x = 5;
    button->y = 6;
    auto label = std::make_shared<rt::TextField>(30, 10);
    label->setText("12 \"/\" 30 \xff");  // quotes and a stray byte must still give valid JSON
    label->mouseEnabled = false;
    panel->addChild(button);
    panel->addChild(label);
    panel->visible = false;
    auto top = std::make_shared<rt::Container>();
    rt::stage().addChild(panel);
    rt::stage().addChild(top);

    auto doc = nlohmann::json::parse(rt::dumpTree(rt::stage(), 42));
    EXPECT_EQ(doc["tick"], 42);
    auto& objects = doc["objects"];
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0]["class"], "DumpPanel");
    EXPECT_EQ(objects[1]["class"], "ButtonDump");
    EXPECT_EQ(objects[1]["name"], "mButtonNext");
    EXPECT_EQ(objects[2]["class"], "TextField");
    EXPECT_EQ(objects[3]["class"], "Container");
    EXPECT_EQ(objects[3]["name"], "");

    // The button lies at (5, 6) inside a panel at (10, 20) drawn twice as large.
    EXPECT_DOUBLE_EQ(objects[1]["x"].get<double>(), 20);
    EXPECT_DOUBLE_EQ(objects[1]["y"].get<double>(), 32);
    EXPECT_DOUBLE_EQ(objects[1]["width"].get<double>(), 80);
    EXPECT_DOUBLE_EQ(objects[1]["height"].get<double>(), 40);
    EXPECT_DOUBLE_EQ(objects[0]["width"].get<double>(), 200);

    // Hiding the panel hides what is inside it, though their own flags still say visible.
    for (int i : {0, 1, 2}) EXPECT_FALSE(objects[i]["visible"].get<bool>()) << i;
    EXPECT_TRUE(objects[3]["visible"].get<bool>());
    EXPECT_FALSE(objects[2]["mouseEnabled"].get<bool>());
    EXPECT_TRUE(objects[1]["mouseEnabled"].get<bool>());

    EXPECT_EQ(objects[2]["text"].get<std::string>().rfind("12 \"/\" 30 ", 0), 0u);
    for (int i : {0, 1, 3}) EXPECT_FALSE(objects[i].contains("text")) << i;

    rttest::TempDir tmp;
    std::string error;
    EXPECT_TRUE(rt::writeTreeDump(rt::stage(), 42, (tmp / "tree.json").string(), error)) << error;
    EXPECT_EQ(nlohmann::json::parse(rttest::readFile(tmp / "tree.json")), doc);
    EXPECT_FALSE(rt::writeTreeDump(rt::stage(), 42, (tmp / "no" / "tree.json").string(), error));
    EXPECT_NE(error.find("tree.json"), std::string::npos);
}

}  // namespace
