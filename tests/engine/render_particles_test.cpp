// Particle systems: emission timing, finishing and removing themselves, definition files, and a
// random stream of their own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "render_fixture.h"

namespace {

using pc::test::Harness;

// The debris burst of a destroyed piece: `total` particles within 0.2 s, life 0.8 +/- 0.1 s.
pc::ParticleSystem* burst(int total) {
  auto* p = pc::ParticleSystem::createWithTotalParticles(total);
  p->setDuration(0.2f);
  // For 2 particles this is 10 per second, for 3 it is 15, so the last one falls due right at the
  // end of the duration, where rounding could lose it.
  p->setEmissionRate(total / 0.2f);
  p->setGravity({0, -800});
  p->setSpeed(220);
  p->setAngle(90, 30);
  // Lives run from 0.7 to 0.9 s; the tests below time their checks by these limits.
  p->setLife(0.8f, 0.1f);
  p->setStartSize(28);
  p->setEndSize(5);
  p->setRotationIsDir(true);
  p->setTexture(pc::TextureCache::shared().load("spark.png"));
  return p;
}

TEST(RenderParticles, BurstEmitsEveryParticleWithinItsDurationThenRemovesItself) {
  for (int total : {2, 3}) {
    Harness h(pc::test::renderFixtures());
    pc::Scene* scene = pc::Scene::create();
    h.runScene(scene);
    pc::ParticleSystem* p = burst(total);
    p->setAutoRemoveOnFinish(true);
    p->setPosition({360, 640});
    scene->addChild(p);
    // No particle can have died yet, since the shortest life is 0.7 s, so the count equals
    // everything emitted.
    h.stepFrames(12);  // 0.2 s
    EXPECT_EQ(p->particleCount(), total);
    // Inactive means that emission is over; the system stays in the scene until its last particle
    // dies.
    EXPECT_FALSE(p->isActive());
    h.stepSeconds(0.5);
    EXPECT_EQ(p->parent(), scene) << "particles still live";
    // That makes 1.3 s in all, past the latest possible death at 0.2 + 0.9 = 1.1 s. The check goes
    // through the scene because p may no longer exist once it is removed.
    h.stepSeconds(0.6);  // every life (at most 0.9 s) is over
    EXPECT_TRUE(scene->children().empty());
  }
}

TEST(RenderParticles, DrawingDoesNotTouchTheGamesRandomSequence) {
  Harness h(pc::test::renderFixtures());
  srand48(42);
  const long expected[3] = {lrand48(), lrand48(), lrand48()};
  // Seeding again rewinds the sequence. The numbers drawn after the frames match only if nothing
  // in between took one from the generator, whose state is shared by the whole process.
  srand48(42);
  pc::Scene* scene = pc::Scene::create();
  h.runScene(scene);
  auto* p = burst(3);
  // Position variance, on top of the varied angle and life, gives the system more reason to draw
  // random numbers.
  p->setPositionVariance({30, 30});
  scene->addChild(p);
  h.stepSeconds(0.5);
  for (long e : expected) EXPECT_EQ(lrand48(), e);
}

TEST(RenderParticles, SameSeedSameParticles) {
  Harness h(pc::test::renderFixtures());
  pc::Scene* scene = pc::Scene::create();
  h.runScene(scene);
  auto* a = burst(3);
  auto* b = burst(3);
  // The seeds go in before the first frame, so no particle is born from another stream.
  a->setSeed(7);
  b->setSeed(7);
  scene->addChild(a);
  scene->addChild(b);
  h.stepSeconds(0.4);
  // Each system draws into its own list so that the vertices can be compared index by index. At
  // 0.4 s all 3 particles are out and none has died: 3 * 4 corners = 12 vertices.
  pc::DrawList la, lb;
  pc::DrawContext ca, cb;
  ca.list = &la;
  cb.list = &lb;
  a->draw(ca);
  b->draw(cb);
  ASSERT_EQ(la.vertices().size(), 12u);
  ASSERT_EQ(lb.vertices().size(), la.vertices().size());
  for (std::size_t i = 0; i < la.vertices().size(); ++i) {
    EXPECT_FLOAT_EQ(la.vertices()[i].x, lb.vertices()[i].x);
    EXPECT_FLOAT_EQ(la.vertices()[i].y, lb.vertices()[i].y);
  }
}

TEST(RenderParticles, DefinitionFileSetsUpTheSystem) {
  Harness h(pc::test::renderFixtures());
  auto* p = pc::ParticleSystem::create("burst.plist");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->totalParticles(), 40);
  EXPECT_EQ(p->duration(), pc::ParticleSystem::kForever);
  EXPECT_FLOAT_EQ(p->emissionRate(), 20) << "maxParticles / life when the file gives no rate";
  EXPECT_EQ(p->gravity(), pc::Vec2(0, -50));
  EXPECT_TRUE(p->isBlendAdditive());
  ASSERT_NE(p->texture(), nullptr);
  EXPECT_EQ(p->texture()->width(), 8);
}

// Numbers no system can use read as nothing; a huge particle count is capped at 10000.
TEST(RenderParticles, DefinitionNumbersOutOfRangeAreCappedOrZero) {
  Harness h(pc::test::renderFixtures());
  pc::test::TempFolder dir("particles");
  struct Case {
    const char* values;
    int total;
    float duration;
  };
  // The first count is too big even for 64 bits and ends at the cap. 1e300 is a finite double but
  // too large for a float, so it reads as 0, like the negative and non-finite values. 40.7 loses
  // its fraction instead of rounding up.
  const Case cases[] = {
      {"<key>maxParticles</key><integer>88888888888888888888</integer><key>duration</key><real>2</real>",
       10000, 2},
      {"<key>maxParticles</key><real>-5</real><key>duration</key><real>1e300</real>", 0, 0},
      {"<key>maxParticles</key><string>nan</string><key>duration</key><string>-inf</string>", 0, 0},
      {"<key>maxParticles</key><real>40.7</real><key>duration</key><real>0.5</real>", 40, 0.5f},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string path = dir.file("case" + std::to_string(i) + ".plist");
    std::ofstream(path) << "<plist><dict>" << cases[i].values
                        << "<key>startColor</key><string>nan, 1, 1, 1</string><key>life</key><real>1</real>"
                           "<key>emissionRate</key><real>1e30</real></dict></plist>";
    auto* p = pc::ParticleSystem::create(path);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->totalParticles(), cases[i].total) << cases[i].values;
    EXPECT_EQ(p->duration(), cases[i].duration) << cases[i].values;
    // At 1e30 per second one frame owes about 1.7e28 particles, more than an integer can count, so
    // the free room has to set the limit.
    p->update(1 / 60.0f);
    EXPECT_EQ(p->particleCount(), cases[i].total) << "a rate beyond any frame fills the system at once";
  }
}

// Particles born with no life are not kept: at a huge rate a frame tries no more emissions than
// the system holds, instead of trying for ever to fill it.
TEST(RenderParticles, LifelessParticlesAtAHugeRateEndTheFrame) {
  Harness h(pc::test::renderFixtures());
  auto* p = pc::ParticleSystem::createWithTotalParticles(50);
  // About 1.3e27 emissions are due per frame. Taking 1 from a float that large leaves it
  // unchanged, so counting the debt down one by one would never end.
  p->setEmissionRate(7.7e28f);
  p->setLife(0, 0);
  // Several frames also cover whatever debt is carried over from the frame before.
  for (int frame = 0; frame < 3; ++frame) p->update(1 / 60.0f);
  EXPECT_EQ(p->particleCount(), 0);
}

TEST(RenderParticles, MissingDefinitionLogsAndEmitsNothing) {
  Harness h(pc::test::renderFixtures());
  pc::Scene* scene = pc::Scene::create();
  h.runScene(scene);
  auto* p = pc::ParticleSystem::create("UI/none.plist");
  // A failed load still gives a system. It has nothing to emit, so it counts as finished and
  // removes itself within two frames.
  ASSERT_NE(p, nullptr);
  p->setAutoRemoveOnFinish(true);
  scene->addChild(p);
  h.stepFrames(2);
  EXPECT_TRUE(h.logContains("cannot load particle definition UI/none.plist"));
  EXPECT_TRUE(scene->children().empty());
}

}  // namespace
