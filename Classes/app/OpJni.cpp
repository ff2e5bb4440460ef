/*
 * Turns game requests into named static calls on the host. Requests pass through callHost, which
 * fills in kHostClass, while onEvent names another class and goes to HostCalls directly. An answer
 * from the host only posts a lambda on the calling thread; the state changes when the main thread
 * runs it.
 */
#include "app/OpJni.h"

#include "data/BuyGoldData.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/HostCall.h"

bool OpJni::_isConnSucc = false;

namespace {

// The signature is a JNI descriptor and must agree with the arguments in number, order and type:
// (Ljava/lang/String;I)V takes a string, then an int, and returns nothing.
void callHost(const char* name, const char* signature, pc::HostArgs args = {}) {
  pc::HostCalls::shared().call(OpJni::kHostClass, name, signature, args);
}

}  // namespace

void OpJni::callOnBackPressed() { callHost("callOnBackPressed", "()Z"); }
void OpJni::callToMore() { callHost("callToMore", "()V"); }
// The string, not the C++ name, selects the host method, so callViewInMarket here and callSignin
// below must keep their exact spelling.
void OpJni::callToMarket() { callHost("callViewInMarket", "()V"); }
void OpJni::callShare() { callHost("callShare", "()V"); }
void OpJni::callRank() { callHost("callRank", "()V"); }
void OpJni::callSignIn() { callHost("callSignin", "()V"); }
void OpJni::callSignOut() { callHost("callSignOut", "()V"); }
void OpJni::callToRate() { callHost("callToRate", "()V"); }

void OpJni::callSubmitRankInfo(const std::string& board, int score) {
  callHost("callSubmitRankInfo", "(Ljava/lang/String;I)V", {board, score});
}

void OpJni::callLaunchPurchaseFlow(const std::string& productId) {
  pc::log("send purchase %s", productId.c_str());
  callHost("callLaunchPurchaseFlow", "(Ljava/lang/String;)V", {productId});
}

void OpJni::onEvent(const std::string& event, const std::string& param, int value) {
  // The analytics class of the host is a separate one from the activity.
  pc::HostCalls::shared().call("com/norvik/fizzlet/Fizzlet", "onEvent",
                               "(Ljava/lang/String;Ljava/lang/String;I)V", {event, param, value});
}

// The answers change game state and post notifications, which belong to the main thread.
void OpJni::signSucc() {
  pc::Director::shared().postToMainThread([] {
    pc::log("Java_com_quarn_op_OpMain_signSucc..");
    _isConnSucc = true;
  });
}

void OpJni::paySucc(const std::string& productId) {
  // Captured by copy: the lambda runs after paySucc has returned, when the caller's string may be
  // gone.
  pc::Director::shared().postToMainThread([productId] {
    pc::log("Java_com_quarn_op_OpMain_paySucc..");
    BuyGoldData::SharedBuyGoldData()->buySucc(productId);
  });
}

void OpJni::exitApp() {
  pc::Director::shared().postToMainThread([] { pc::Director::shared().end(); });
}
