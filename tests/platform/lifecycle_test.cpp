/*
 * Checks the order in which components wake, start, update and end, and when scene loads and save
 * commits happen around that. Probes write "name.event" into the fixture's diary and may carry
 * reactions that interfere in the middle of an event. A test acts, runs frames, and compares what
 * Take() returns; an extra Take() throws away notes that don't matter to it.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/scene/collider.h"
#include "support/probe.h"
#include "support/stage.h"

namespace featherfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The diary comes first among the bases, so that it outlives the probes.
class LifecycleTest : public testing::Test, public Diary, public Stage {
 protected:
  // Under a running parent the probe wakes inside this call, so its reactions have to be passed in
  // here rather than set afterwards.
  Probe& AddProbe(Node& parent, std::string name, Probe::Reactions reactions = {}) {
    return parent.AddChild(std::move(name)).Add<Probe>(*this, std::move(reactions));
  }
};

// Node b is made first, but a's probe is added before b's, and the notes follow the probes. When a
// wakes it already finds b/c, which is built after it.
TEST_F(LifecycleTest, ASceneIsWholeBeforeItWakesAndOrderIsThatOfAdding) {
  Stage::Run({{"Scene", [this](Node& top) {
                 Node& late = top.AddChild("b");
                 AddProbe(top, "a", {{"awake", [&top](Probe&) { EXPECT_TRUE(top.Find("b/c")); }}});
                 late.Add<Probe>(*this);
                 late.AddHiddenChild("c").Add<Probe>(*this);
               }}});
  EXPECT_EQ(Take(), "a.awake a.enable b.awake b.enable");
  Frame();
  EXPECT_EQ(Take(), "a.start b.start a.update b.update");

  root().Find("a")->SetActive(false);
  Frame();
  root().Find("b/c")->SetActive(true);
  root().Find("a")->SetActive(true);
  // c was hidden from the beginning, so it wakes only now. a has woken before and is merely
  // enabled.
  EXPECT_EQ(Take(), "a.disable b.update c.awake c.enable a.enable");
  Frame();
  // a has had its start and gets no second one, and it keeps its place before b although it was
  // enabled last.
  EXPECT_EQ(Take(), "c.start a.update b.update c.update");
}

TEST_F(LifecycleTest, AComponentRunsOnlyWhileItAndAllAboveItAreOn) {
  Node& panel = root().AddHiddenChild("panel");
  Probe& probe = AddProbe(panel, "a");
  probe.SetEnabled(false);
  panel.SetActive(true);
  Frame();
  // Waking needs only an active node; enable, start and update also need the component itself to
  // be on.
  EXPECT_EQ(Take(), "a.awake");

  probe.SetEnabled(true);
  panel.SetActive(false);
  Frame();
  // Switched on and off again between two frames, the probe is enabled and disabled at once but
  // gets no start.
  EXPECT_EQ(Take(), "a.enable a.disable");

  panel.SetActive(true);
  panel.SetActive(false);
  panel.SetActive(true);
  Take();
  Frame();
  // Two showings before the frame still lead to a single start.
  EXPECT_EQ(Take(), "a.start a.update");
}

TEST_F(LifecycleTest, ComponentsMaySwitchThemselvesAndEachOther) {
  // Hiding its own node while waking means that shy gets no enable.
  AddProbe(root(), "shy", {{"awake", [](Probe& self) { self.node().SetActive(false); }}});
  AddProbe(root(), "keen",
           {{"awake",
             [this](Probe& self) {
               // The probe is already enabled here, so this must not cause a second enable; the
               // one it is due comes after awake has returned, hence "woken" before "keen.enable".
               self.SetEnabled(true);
               Note("woken");
             }}})
      .SetEnabled(false);
  EXPECT_EQ(Take(), "shy.awake keen.awake woken keen.enable keen.disable");

  AddProbe(root(), "a", {{"update", [this](Probe& self) {
                            // b has started but not yet updated in this frame, and being hidden
                            // now costs it that update.
                            root().Find("b")->SetActive(false);
                            // c wakes at once, but its start and first update come in the
                            // following frame.
                            AddProbe(root(), "c");
                            self.SetEnabled(false);
                          }}});
  AddProbe(root(), "b");
  Take();
  Play(2.0 / 60);
  EXPECT_EQ(Take(),
            "a.start b.start a.update b.disable c.awake c.enable a.disable c.start c.update");
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndThenEmptiesHandles) {
  // Declared before the reaction that captures it by reference, and filled only once the parent
  // exists.
  Handle<Probe> child;
  const Handle<Node> other = AddProbe(root(), "other").node();
  const Handle<Node> parent = AddProbe(root(), "a",
                                       {{"destroy",
                                         [&](Probe&) {
                                           EXPECT_TRUE(child);
                                           // Destroying another node in the middle of the clean-up
                                           // still takes effect in the same frame, so other's
                                           // notes come last.
                                           other->Destroy();
                                         }}})
                                  .node();
  child = AddProbe(*parent, "b");
  // This probe never wakes, so it leaves no note when it is destroyed.
  parent->AddHiddenChild("asleep").Add<Probe>(*this);
  runtime().Instance<Probe>() = child;
  Frame();
  Take();

  child->node().Destroy();
  parent->Destroy();
  // Neither the second call nor the child's own earlier request may produce a second set of notes.
  parent->Destroy();
  EXPECT_EQ(child->node().name, "b");
  Frame();
  EXPECT_EQ(Take(),
            "other.update a.update b.update a.disable b.disable a.destroy b.destroy "
            "other.disable other.destroy");
  EXPECT_FALSE(parent || child || other || runtime().Instance<Probe>());
  EXPECT_THROW(child->node(), std::logic_error);
}

TEST_F(LifecycleTest, ANodeCannotBeShownAgainWhileItIsTakenApart) {
  Node& node =
      AddProbe(root(), "a", {{"destroy", [](Probe& p) { p.node().SetActive(true); }}}).node();
  node.Add<Collider>(1.0f);
  node.Destroy();
  Frame();
  EXPECT_EQ(Collider::All(runtime()).size(), 0);
}

TEST_F(LifecycleTest, ASceneLoadsAtTheEndOfTheFrameAndOnlyWhatIsKeptSurvives) {
  // Adds a node while the old scene is being taken down; it has to go with that scene rather than
  // leak into the next.
  const auto litter = [this](Probe&) { root().AddChild("puff"); };
  Stage::Run({{"First",
               [&](Node& top) {
                 AddProbe(top, "kept").node().KeepAcrossScenes();
                 AddProbe(top, "old", {{"disable", litter}});
               }},
              {"Second", [this](Node& top) { AddProbe(top, "new"); }}});
  Frame();
  Take();

  runtime().camera.size = 3;
  runtime().LoadScene(1);
  EXPECT_EQ(runtime().SceneName(), "First");
  Frame();
  // kept is neither disabled nor woken again by the change of scene.
  EXPECT_EQ(Take(), "kept.update old.update old.disable old.destroy new.awake new.enable");
  EXPECT_EQ(runtime().SceneIndex(), 1);
  EXPECT_EQ(runtime().camera.size, Camera().size);
  EXPECT_FALSE(root().Find("puff"));
}

TEST_F(LifecycleTest, ADuplicateThatDestroysItselfAsItWakesNeverStarts) {
  const auto keepTheFirst = [](Probe& self) {
    Handle<Probe>& instance = self.node().runtime().Instance<Probe>();
    // The handle empties when its probe is destroyed, so a filled one means that an earlier probe
    // is still alive.
    if (instance) return self.node().Destroy();
    instance = self;
    self.node().KeepAcrossScenes();
  };
  Stage::Run({{"Scene", [&](Node& top) { AddProbe(top, "a", {{"awake", keepTheFirst}}); }}});
  runtime().LoadScene(0);
  Frame();
  Take();
  Frame();
  // A surviving duplicate would show up here as a second "a.update".
  EXPECT_EQ(Take(), "a.update");
}

TEST_F(LifecycleTest, AFramesWritesAreOneCommitAtItsEndAndPauseAndQuitCommitAtOnce) {
  const auto write = [this](const char* key) {
    return [this, key](Probe&) { store.SetAndSave(SaveKey<int>{key}, 1); };
  };
  // Destroyed before its first frame ends, a still starts and updates in it, so three writes from
  // three stages fall into one commit.
  AddProbe(root(), "a", {{"start", write("S")}, {"update", write("U")}, {"destroy", write("D")}})
      .node()
      .Destroy();
  AddProbe(root(), "b", {{"pause", write("P")}, {"quit", write("Q")}, {"destroy", write("E")}});
  Play(1);
  runtime().Pause();
  runtime().Quit();
  // E is written as b is destroyed during Quit, and it joins the commit that holds Q.
  EXPECT_THAT(saveFile.commits,
              ElementsAre(ElementsAre("S", "U", "D"), ElementsAre("P"), ElementsAre("Q", "E")));
}

TEST_F(LifecycleTest, AnErrorCommitsNothingAndASecondOneDoesNotCrashTheCleanUp) {
  const auto fail = [this](Probe&) {
    store.SetAndSave(SaveKey<int>{"Half"}, 1);
    throw std::runtime_error("broken");
  };
  // The second throw comes from disable, while Abort() is cleaning up after the first.
  AddProbe(root(), "a", {{"update", fail}, {"disable", fail}});
  EXPECT_THROW(Frame(), std::runtime_error);
  Abort();
  EXPECT_THAT(saveFile.commits, IsEmpty());
}

}  // namespace
}  // namespace featherfield
