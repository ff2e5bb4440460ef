/*
 * Assembles the title screen and routes its buttons. init loads the shared sheets and names, then
 * builds the picture, the menu and the rain, and starts decoding map pages in advance; onEnter
 * records the time and starts the music. InitBG has to run before InitMenu, which places buttons
 * by the background's height. Each button handler plays the same click sound, then goes to the
 * map, to the host through OpJni, or to a settings dialog laid over the title.
 */
#include "app/MainScene.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/OpJni.h"
#include "app/UIUtil.h"
#include "data/UINameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Settings.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Menu.h"
#include "map/LevelScene.h"
#include "map/MapPageLoader.h"
#include "map/SettingLayer.h"

namespace act = pc::act;

namespace {

constexpr const char* kBoardSheets[] = {
    "UI/AnimalObj/Animal1/animal_1.plist",
    "UI/AnimalObj/Animal2/animal_2.plist",
    "UI/AnimalObj/Animal3/animal_3.plist",
    "UI/AnimalObj/Animal4/animal_4.plist",
    "UI/AnimalObj/Animal5/animal_5.plist",
    "UI/MapTiled/MapTiled.plist",
    "UI/sludge/sludge.plist",
};

constexpr int kTagEyes = 20, kTagSecondEyes = 21;

// A draw of the game's random sequence in [0, 1).
float randomDraw() { return static_cast<float>(lrand48()) / 2147483648.0f; }

// Folder 1 and frame 2 give "UI/MainUI/1/2.png".
std::string petFrame(int folder, int frame) {
  char path[48];
  std::snprintf(path, sizeof path, "UI/MainUI/%d/%d.png", folder, frame);
  return path;
}

// Both ends are included: frames 2 to 8 make seven pictures of 0.1 s each.
pc::Animation* frames(int folder, int first, int last) {
  pc::Animation* animation = pc::Animation::create(0.1f);
  for (int f = first; f <= last; ++f) animation->addFrameWithFile(petFrame(folder, f));
  return animation;
}

// The engine's rain: light drops drifting down from the whole top edge for ever.
pc::ParticleSystem* rain(pc::Vec2 gravity, float size, float speed) {
  const pc::Size win = pc::Director::shared().winSize();
  constexpr int kDrops = 300;
  constexpr float kLife = 4.5f;
  pc::ParticleSystem* drops = pc::ParticleSystem::createWithTotalParticles(kDrops);
  drops->setDuration(pc::ParticleSystem::kForever);
  // About 66.7 drops a second. At that rate 300 drops are born in one 4.5 s lifetime, so new drops
  // replace expiring ones and the rain keeps an even density.
  drops->setEmissionRate(kDrops / kLife);
  drops->setGravity(gravity);
  drops->setAngle(-90, 5);
  drops->setSpeed(speed, 30);
  drops->setTangentialAccel(0, 1);
  drops->setLife(kLife, 0);
  drops->setStartSize(size, 2);
  drops->setEndSize(pc::ParticleSystem::kSameAsStart);
  drops->setStartColor({0.7f, 0.8f, 1.0f, 1.0f}, {0, 0, 0, 0.2f});
  drops->setEndColor({0.7f, 0.8f, 1.0f, 0.5f}, {0, 0, 0, 0.2f});
  drops->setTexture(pc::TextureCache::shared().load("UI/MainUI/rain.png"));
  drops->setPosition(win.width / 2, win.height);
  // Half the width to either side of the centre spreads the births from x = 0 to the full window
  // width, with no vertical scatter.
  drops->setPositionVariance({win.width / 2, 0});
  return drops;
}

}  // namespace

pc::Scene* MainScene::scene() {
  pc::Scene* scene = pc::Scene::create();
  if (MainScene* layer = MainScene::create()) scene->addChild(layer);
  return scene;
}

MainScene* MainScene::create() { return pc::makeAutoreleased<MainScene>(); }

// Defined here, where MapPageLoader is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete the loader.
MainScene::~MainScene() = default;

bool MainScene::init() {
  if (!pc::Layer::init()) return false;
  pc::SpriteFrameCache& cache = pc::SpriteFrameCache::shared();
  // Sheets stay in the shared cache, so returning to the title loads only those that are absent.
  for (const char* sheet : kBoardSheets)
    if (!cache.hasSheet(sheet)) cache.addSheet(sheet);
  UINameUtil::sharedUINameUtil()->initData();
  // Music already playing skips the preload, as it also skips the restart in onEnter.
  if (!pc::Audio::shared().isMusicPlaying()) UIUtil::sharedUIUtil()->preloadSound();
  InitBG();
  InitMenu();
  setKeypadEnabled(true);
  mapPages_ = std::make_unique<MapPageLoader>();
  // Level 0 matches what onPlay passes to the map, so the pages prepared are the ones for that
  // choice.
  for (int page : LevelScene::firstPages(0)) mapPages_->prefetch(LevelScene::pagePath(page));
  return true;
}

void MainScene::onEnter() {
  pc::Layer::onEnter();
  pc::Settings& store = pc::Settings::shared();
  store.setBool("HAS_PUSH_LIFE_RECOVER_MSG", false);
  store.flush();
  char now[32];
  // A 64-bit count takes at most 20 characters, so it fits the buffer; PRId64 keeps the format
  // right on each platform.
  std::snprintf(now, sizeof now, "%" PRId64, pc::wallClock().seconds);
  store.setString("LAST_PUSH_TIME", now);
  if (!pc::Audio::shared().isMusicPlaying()) UIUtil::sharedUIUtil()->PlayMusic(0, true);
}

void MainScene::onExit() { pc::Layer::onExit(); }

// onSetting adds the dialog as a direct child, so searching one level of children finds it.
void MainScene::keyBack() {
  pc::log("Android- KeyBackClicked!");
  // An open settings dialog takes the press (it closes); only Back on the title itself goes on
  // to the host, which closes the game.
  for (pc::Node* child : children())
    if (dynamic_cast<SettingLayer*>(child)) return;
  OpJni::callOnBackPressed();
}

void MainScene::InitBG() {
  const pc::Size win = pc::Director::shared().winSize();
  // Each axis is scaled on its own against 720 x 1280, so the picture fills the window at the cost
  // of some stretching: a 720 x 1600 window gives 1 and 1.25.
  const float sx = win.width / 720, sy = win.height / 1280;
  background_ = pc::Sprite::create("UI/MainUI/main_bg.jpg");
  background_->setScale(sx, sy);
  background_->setPosition(win.width / 2, win.height / 2);
  addChild(background_);
  pc::Sprite* grass = pc::Sprite::create("UI/MainUI/grass2.png");
  grass->setScale(sx, sy);
  // Anchored at its bottom centre, the grass stands on the window's lower edge. Its order 10 puts
  // it in front of the pets at 5, which therefore rise from behind it.
  grass->setAnchorPoint({0.5f, 0});
  grass->setPosition(win.width / 2, 0);
  addChild(grass, 10);

  // Must come before addPet, whose draws would otherwise repeat the same waits on every start.
  srand48(static_cast<long>(std::time(nullptr)));
  // contentSize leaves out the sprite's own scale, so sy is applied to get the height on screen.
  const float grassHeight = grass->contentSize().height * sy;
  for (int i = 0; i < 3; ++i) addPet(i, grassHeight);

  pc::Sprite* logo = pc::Sprite::create("UI/MainUI/logo.png");
  logo->setPosition(win.width / 2, 0.75f * win.height);
  addChild(logo, 20);
}

// Builds pet i from the pictures in folder i + 1 and starts its idle loops and its jump. The parts
// hang on one node, so moving, tilting or scaling that node carries them all, while body and eyes
// animate separately.
void MainScene::addPet(int i, float grassHeight) {
  const pc::Size win = pc::Director::shared().winSize();
  const int folder = i + 1;
  pc::Node* pet = pc::Node::create();
  pc::Sprite* body = pc::Sprite::create(petFrame(folder, 2));
  pc::Sprite* face = pc::Sprite::create(petFrame(folder, 1));
  pc::Sprite* eyes = pc::Sprite::create(petFrame(folder, 10));
  pc::Sprite* secondEyes = pc::Sprite::create(petFrame(folder, 10));
  secondEyes->setVisible(false);
  pet->addChild(body);
  pet->addChild(face, 1);
  pet->addChild(eyes, 2, kTagEyes);
  pet->addChild(secondEyes, 2, kTagSecondEyes);

  const float r1 = randomDraw(), r2 = randomDraw(), r3 = randomDraw(), r4 = randomDraw();
  // Truncation gives whole seconds and the + 1 keeps the pause from being zero. For pet 0 with r1
  // = 0.5 and r2 = 0.7 the sum is 0 + 2 + 1 = 3 s. The waits are drawn once, so a pet keeps its
  // rhythm while differing from the others.
  const float bodyWait = int(r1 * folder) + int(r2 * (i + 3)) + 1;
  const float blinkWait = int(r3 * (i + 2)) + int(r4 * (i + 4)) + 1;
  body->runAction(act::forever(act::sequence({act::animate(frames(folder, 2, 8)), act::delay(bodyWait)})));
  eyes->runAction(act::forever(act::sequence({act::delay(blinkWait), act::animate(frames(folder, 9, 10))})));

  struct Landing {
    pc::Vec2 spot;
    float tilt, wait, rise, squashWait, squashX, squashY, squashTime;
  };
  // One row per pet, left to right. In each row wait + rise equals squashWait + squashTime (0.7,
  // 0.6 and 0.75 s), which puts the fullest stretch at the top of the jump; change these times
  // together.
  const Landing landings[3] = {
      {{win.width / 2 - 250, grassHeight + 20}, 15, 0.3f, 0.4f, 0.5f, 0.88f, 1.11f, 0.2f},
      {{win.width / 2, grassHeight - 40}, 0, 0, 0.6f, 0.3f, 0.87f, 1.26f, 0.3f},
      {{win.width / 2 + 250, grassHeight - 40}, -7, 0.3f, 0.45f, 0.6f, 0.83f, 1.13f, 0.15f},
  };
  const Landing& l = landings[i];
  // The pets start 400 apart and 200 below the window's bottom edge, out of sight until they jump.
  pet->setPosition(win.width / 2 + 400 * i - 400, -200);
  pet->setRotation(l.tilt);
  addChild(pet, 5);
  // Rises 60 above the landing spot, drops 20 below it and settles. Pet 0 is at the top after 0.7
  // s and at rest after 0.9 s.
  pet->runAction(act::sequence({act::delay(l.wait), act::moveTo(l.rise, l.spot + pc::Vec2{0, 60}),
                                act::moveTo(0.1f, l.spot - pc::Vec2{0, 20}), act::moveTo(0.1f, l.spot)}));
  // Runs alongside the move. Pet 0 stretches to 0.88 x 1.11 on the way up, flattens to the
  // mirrored 1.12 x 0.89 as it drops, and is back at 1 when it settles.
  pet->runAction(act::sequence({act::delay(l.squashWait), act::scaleTo(l.squashTime, l.squashX, l.squashY),
                                act::scaleTo(0.1f, 2 - l.squashX, 2 - l.squashY), act::scaleTo(0.1f, 1)}));
}

void MainScene::InitMenu() {
  const pc::Size win = pc::Director::shared().winSize();
  const pc::Vec2 origin = pc::Director::shared().visibleOrigin();
  // The unscaled picture height, so the button heights below do not follow the background's
  // vertical scale.
  const float b = background_->contentSize().height;
  UIUtil* ui = UIUtil::sharedUIUtil();
  // Captures by reference, which is fine because the lambda is used only while InitMenu runs.
  auto button = [&](const char* path, void (MainScene::*press)(pc::Ref*)) {
    return ui->createMenuItemSprite(pc::Sprite::create(path), pc::Sprite::create(path), this, press);
  };
  pc::MenuItemSprite* play = button("UI/MainUI/main_play.png", &MainScene::onPlay);
  play->setPosition(win.width / 2, 0.45f * b);
  const float scale = play->scale();
  // Pulses 0.2 either side of the button's own scale: from 1 it swings between 1.2 and 0.8, with
  // 1.6 s a cycle.
  play->runAction(
      act::forever(act::sequence({act::scaleTo(0.8f, scale + 0.2f), act::scaleTo(0.8f, scale - 0.2f)})));
  pc::MenuItemSprite* more = button("UI/MainUI/main_more.png", &MainScene::onMore);
  const pc::Size moreSize = more->contentSize();
  // Half the button's size in from both edges tucks it exactly into the top left corner.
  more->setPosition(origin.x + moreSize.width / 2, origin.y + win.height - moreSize.height / 2);
  pc::MenuItemSprite* share = button("UI/MainUI/main_share.png", &MainScene::onShare);
  share->setPosition(0.7f * share->contentSize().width, 0.16f * b);
  pc::MenuItemSprite* rate = button("UI/MainUI/main_like.png", &MainScene::onRate);
  // Measured in the button's own width: if both are 100 wide, share covers 20 to 120 and rate 140
  // to 240, leaving a gap of 20.
  rate->setPosition(1.9f * rate->contentSize().width, 0.16f * b);
  pc::MenuItemSprite* settings = button("UI/LevelUI/map_btn_setting.png", &MainScene::onSetting);
  settings->setPosition(win.width - 0.6f * settings->contentSize().width, 0.16f * b);
  pc::Menu* menu = pc::Menu::create({play, more, share, rate, settings});
  // With the menu at the origin, the item positions above count directly in the layer's
  // coordinates.
  menu->setPosition(0, 0);
  menu->setTouchPriority(-210);
  // Order 100 draws the buttons over the logo at 20 and the rain at 30.
  addChild(menu, 100, kTagMenu);
  addRain();
}

// Two showers with opposite sideways gravity, so drops drift both right and left instead of
// slanting one way.
void MainScene::addRain() {
  addChild(rain({5, -30}, 5, 5), 30);
  addChild(rain({-5, -20}, 5, 4), 30);
}

void MainScene::onPlay(pc::Ref*) {
  UIUtil::sharedUIUtil()->playSound(47);
  // Level 0 centres the map on the frontier, and the first false asks for no start dialog.
  pc::Director::shared().replaceScene(LevelScene::scene(0, false, false), 0.2f);
}

void MainScene::onMore(pc::Ref*) {
  UIUtil::sharedUIUtil()->playSound(47);
  OpJni::callToMore();
}

void MainScene::onShare(pc::Ref*) {
  UIUtil::sharedUIUtil()->playSound(47);
  OpJni::callShare();
}

void MainScene::onRate(pc::Ref*) {
  UIUtil::sharedUIUtil()->playSound(47);
  OpJni::callToMarket();
}

void MainScene::onSetting(pc::Ref*) {
  UIUtil::sharedUIUtil()->playSound(47);
  // Order 200 lays the dialog over the menu at 100. As a child of this layer it is also what
  // keyBack looks for.
  if (SettingLayer* settings = SettingLayer::create()) addChild(settings, 200);
}
