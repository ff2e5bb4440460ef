// The settings dialog: both ways of opening it, the sliders at the stored volumes, a slider move
// stored and applied at once, and closing by the button (with a click, on the next frame) or
// by Back (at once, silently, once however many times the press reaches it).
#include "dialog_support.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Slider.h"
#include "map/SettingLayer.h"

namespace dialog_test {
namespace {

class SettingsDialog : public DialogTest {
 protected:
  pc::Slider* slider(SettingLayer* dialog, int tag) {
    return dynamic_cast<pc::Slider*>(dialog->childByTag(tag));
  }
};

TEST_F(SettingsDialog, OpensAtTheStoredVolumesFromTheTitleOrTheMap) {
  user->SetSoundValue(20);
  for (bool fromMap : {false, true}) {
    SettingLayer* dialog = fromMap ? showOnMap([](LevelScene* map) { return SettingLayer::create(map); }, 301)
                                   : show(SettingLayer::create(), 301);
    EXPECT_EQ(dialog->getLevelScene() != nullptr, fromMap);
    ASSERT_NE(slider(dialog, 1), nullptr);
    ASSERT_NE(slider(dialog, 2), nullptr);
    EXPECT_EQ(slider(dialog, 1)->value(), 50);  // a fresh install
    EXPECT_EQ(slider(dialog, 2)->value(), 20);
    EXPECT_EQ(slider(dialog, 1)->touchPriority(), -602);
    EXPECT_EQ(dialog->getMenuButton()->touchPriority(), -601);
    EXPECT_TRUE(dialog->isTouchEnabled());
  }
}

TEST_F(SettingsDialog, AMovedSliderIsStoredWholeAndPlayedAtOnce) {
  SettingLayer* dialog = show(SettingLayer::create(), 301);
  slider(dialog, 1)->setValue(37.6f);
  EXPECT_EQ(user->GetMusicValue(), 37);
  EXPECT_FLOAT_EQ(pc::Audio::shared().musicVolume(), 0.376f);
  slider(dialog, 2)->setValue(0);
  EXPECT_EQ(user->GetSoundValue(), 0);
  EXPECT_FLOAT_EQ(pc::Audio::shared().effectsVolume(), 0);
}

TEST_F(SettingsDialog, TheCloseButtonClicksAndClosesOnTheNextFrame) {
  SettingLayer* dialog = show(SettingLayer::create(), 301);
  pc::RefPtr<SettingLayer> keep(dialog);
  harness.touchDown(worldCentre(button(dialog, 1)));
  harness.touchUp(worldCentre(button(dialog, 1)));
  EXPECT_EQ(harness.effectCount("music/menu_button_click.ogg"), 1);
  EXPECT_NE(dialog->parent(), nullptr);
  harness.stepFrames(2);
  EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(SettingsDialog, BackClosesOnceAtOnceWithoutASound) {
  SettingLayer* dialog = show(SettingLayer::create(), 301);
  pc::RefPtr<SettingLayer> keep(dialog);
  pc::Node* screen = dialog->parent();
  harness.pressBack();
  EXPECT_EQ(dialog->parent(), nullptr);
  // The map hands the same press on to its dialog: nothing more happens.
  dialog->keyBack();
  EXPECT_EQ(harness.effectCount("music/menu_button_click.ogg"), 0);
  EXPECT_TRUE(screen->children().empty());
}

}  // namespace
}  // namespace dialog_test
