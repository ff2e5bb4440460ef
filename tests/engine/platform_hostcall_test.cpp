// Host calls: the shared entry point over the table of native handlers.
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/platform/HostCall.h"

using pc::HostArgs;
using pc::HostCalls;
using pc::HostMethod;

namespace {

const HostMethod kEvent{"com/quarn/op/OpMain", "onEvent", "(Ljava/lang/String;Ljava/lang/String;I)V"};
const HostMethod kShare{"com/quarn/op/OpMain", "callShare", "()V"};

TEST(HostCallTest, HandledAndUnhandledCallsAreRecordedInOrder) {
  pc::test::Harness h;
  HostArgs received;
  // The handler writes into a local of the test, so received must outlive each call made through
  // this harness.
  h.hostCalls().registerMethod(kEvent, [&received](const HostArgs& args) { received = args; });

  EXPECT_TRUE(HostCalls::shared().call(kEvent.className, kEvent.name, kEvent.signature,
                                       {std::string("win_level"), std::string("level_id"), 12}));
  EXPECT_FALSE(HostCalls::shared().call(kShare.className, kShare.name, kShare.signature, {}));
  // Same name, other signature: a different method, so not handled.
  EXPECT_FALSE(HostCalls::shared().call(kEvent.className, kEvent.name, "(Ljava/lang/String;)V", {1}));

  // Checked after all three calls: had the call with the other signature reached the handler, its
  // single argument would have replaced these three.
  EXPECT_EQ(received, (HostArgs{std::string("win_level"), std::string("level_id"), 12}));
  const auto& calls = h.hostCalls().calls();
  // Calls that nothing handled are recorded too, with handled left false.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].method, kEvent);
  EXPECT_TRUE(calls[0].handled);
  EXPECT_EQ(calls[1].method, kShare);
  EXPECT_FALSE(calls[1].handled);
  EXPECT_FALSE(calls[2].handled);
}

TEST(HostCallTest, ReRegisteringReplacesAndHandlersMayCallAgain) {
  pc::test::Harness h;
  int first = 0, second = 0;
  h.hostCalls().registerMethod(kShare, [&first](const HostArgs&) { ++first; });
  h.hostCalls().registerMethod(kShare, [&second](const HostArgs&) { ++second; });
  // A handler that calls the host and registers another handler while it runs.
  h.hostCalls().registerMethod(kEvent, [&h](const HostArgs&) {
    // Changes the table while a handler from it is running, so the running handler must stay
    // usable when entries are added.
    h.hostCalls().registerMethod({"x", "y", "()V"}, [](const HostArgs&) {});
    HostCalls::shared().call(kShare.className, kShare.name, kShare.signature, {});
  });
  HostCalls::shared().call(kEvent.className, kEvent.name, kEvent.signature, {});
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The outer call comes first although the inner one finishes before it, so a call is put on
  // record before its handler runs. Registering adds no record.
  ASSERT_EQ(h.hostCalls().calls().size(), 2u);
  EXPECT_EQ(h.hostCalls().calls()[0].method, kEvent);
  EXPECT_EQ(h.hostCalls().calls()[1].method, kShare);
}

TEST(HostCallTest, WithoutABackendEveryCallIsSkipped) {
  // No harness is made in this test, so the shared object has nothing to pass calls to and must
  // answer false.
  HostCalls::shared().setBackend(nullptr);
  EXPECT_FALSE(HostCalls::shared().call(kShare.className, kShare.name, kShare.signature, {}));
}

// The record of calls is bounded: full, it drops its older half and keeps the newest; kept at
// zero it records nothing.
TEST(HostCallTest, TheRecordOfCallsIsBounded) {
  pc::test::Harness h;
  pc::HostCallTable& table = h.hostCalls();
  table.setKeptCalls(8);
  for (int i = 0; i < 20; ++i) HostCalls::shared().call(kEvent.className, kEvent.name, kEvent.signature, {i});
  ASSERT_LE(table.calls().size(), 8u);
  ASSERT_GE(table.calls().size(), 4u);
  EXPECT_EQ(table.calls().back().args, HostArgs{19});
  table.clearCalls();
  table.setKeptCalls(0);
  EXPECT_FALSE(HostCalls::shared().call(kShare.className, kShare.name, kShare.signature, {}));
  EXPECT_TRUE(table.calls().empty());
}

}  // namespace
