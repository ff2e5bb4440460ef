// The JNI path with a real JVM: the Java host classes load the game's library (JNI_OnLoad), the
// game's host calls arrive in Java, and Java's answers — a purchase from a store thread, a
// sign-in, closing the game, the renderer's start-up — come back through the native entries.
#include <gtest/gtest.h>
#include <jni.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "HostGlue.h"
#include "headless/NullRenderer.h"

#include "TempFolder.h"
#include "app/AppDelegate.h"
#include "app/OpJni.h"
#include "data/BuyGoldData.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"

namespace {

// A process holds one JVM; ctest runs each test in a process of its own.
JNIEnv* javaEnv() {
  // The lambda runs once per process, so a failed start is remembered too: the null is returned
  // again on later calls, and the callers assert on it. The env belongs to the thread that made
  // this first call.
  static JNIEnv* env = [] {
    std::string classPath = "-Djava.class.path=" PETCHAIN_JAVA_CLASSES;
    // A JVM option holds a plain char pointer, so both strings must stay alive until
    // JNI_CreateJavaVM has returned.
    std::string library = "-Dpetchain.library=" PETCHAIN_JNI_LIBRARY;
    JavaVMOption options[] = {{classPath.data(), nullptr}, {library.data(), nullptr}};
    // JNI_FALSE makes the VM refuse to start on an option it does not recognise instead of
    // skipping it.
    JavaVMInitArgs args{JNI_VERSION_1_8, 2, options, JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* made = nullptr;
    return JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&made), &args) == JNI_OK ? made : nullptr;
  }();
  return env;
}

// Gives each test a fresh data folder and settings store, a reset director and the loaded host
// class. Tests call the game through OpJni and read what arrived with takeCalls, or enter from the
// Java side with callNative.
class Jvm : public ::testing::Test {
 protected:
  void SetUp() override {
    env_ = javaEnv();
    ASSERT_NE(env_, nullptr) << "no JVM";
    pc::FileUtils::shared().setSearchFolders({PETCHAIN_AUTHORED_DIR});
    pc::FileUtils::shared().setWritableFolder(data_.path());
    pc::Settings::shared().open(data_.file("settings.db"));
    pc::Director::shared().reset();
    OpJni::_isConnSucc = false;
    // Loading the host class loads the library, whose JNI_OnLoad points host calls at this VM.
    host_ = env_->FindClass("com/quarn/op/OpMain");
    ASSERT_FALSE(failedInJava());
    ASSERT_NE(host_, nullptr);
    UserData::sharedUserData();  // its first start sends the "max_unlock_level" event of level 0
    // Drops that first event, so a test's own takeCalls returns only what the test caused.
    takeCalls();
  }
  // Runs before data_ is destroyed, so the settings store is closed while its folder still exists.
  void TearDown() override {
    AppDelegate::releaseApplication();
    pc::Director::shared().reset();
    pc::Settings::shared().close();
    pc::FileUtils::shared().setWritableFolder("");
  }

  // Prints and clears a pending Java exception. Clearing matters because most JNI functions may
  // not be called while one is pending.
  bool failedInJava() {
    if (!env_->ExceptionCheck()) return false;
    env_->ExceptionDescribe();
    env_->ExceptionClear();
    return true;
  }

  // The calls the Java host received since the last time.
  std::vector<std::string> takeCalls() {
    jmethodID take = env_->GetStaticMethodID(host_, "takeCalls", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(env_->CallStaticObjectMethod(host_, take));
    std::vector<std::string> calls;
    // The exception check comes first because it also clears the exception; a throw or a null
    // array gives an empty list.
    if (failedInJava() || !array) return calls;
    for (jsize i = 0; i < env_->GetArrayLength(array); ++i) {
      auto text = static_cast<jstring>(env_->GetObjectArrayElement(array, i));
      const char* chars = env_->GetStringUTFChars(text, nullptr);
      calls.emplace_back(chars);
      env_->ReleaseStringUTFChars(text, chars);
      // This thread never returns into Java from a native method, so local references would pile
      // up if they were not deleted by hand.
      env_->DeleteLocalRef(text);
    }
    env_->DeleteLocalRef(array);
    return calls;
  }

  // The engine's native entries, called as its Java renderer calls them.
  void surfaceCreated(int width, int height) { callNative("nativeInit", "(II)V", width, height); }
  void rendererCall(const char* name) { callNative(name, "()V"); }
  template <class... Args>
  void callNative(const char* name, const char* signature, Args... args) {
    // The arguments travel as C varargs, so their types must match the signature exactly: ints for
    // "(II)V", a double such as 1.0 / 60 for "(D)V". A failed ASSERT here leaves only this helper,
    // and the test that called it goes on.
    jclass engine = env_->FindClass("com/petchain/engine/EngineNative");
    ASSERT_NE(engine, nullptr);
    env_->CallStaticVoidMethod(engine, env_->GetStaticMethodID(engine, name, signature), args...);
    ASSERT_FALSE(failedInJava()) << name;
    env_->DeleteLocalRef(engine);
  }

  pc::test::TempFolder data_{"jni"};
  JNIEnv* env_ = nullptr;
  jclass host_ = nullptr;
};

TEST_F(Jvm, EveryOperationReachesTheJavaHost) {
  OpJni::callToMore();
  OpJni::callToMarket();
  OpJni::callShare();
  OpJni::callRank();
  OpJni::callSignOut();
  OpJni::callToRate();
  OpJni::callSubmitRankInfo("weekly", 1234);
  OpJni::onEvent("win_level", "level_id", 12);
  UserData::sharedUserData()->SetUnlockLevel(4);
  // The whole list is compared, so order and count matter as well. callToMarket arrives under the
  // name callViewInMarket, and the last entry comes from SetUnlockLevel, which reports the new
  // level itself.
  EXPECT_EQ(takeCalls(),
            (std::vector<std::string>{"callToMore()", "callViewInMarket()", "callShare()", "callRank()",
                                      "callSignOut()", "callToRate()", "callSubmitRankInfo(weekly,1234)",
                                      "onEvent(win_level,level_id,12)",
                                      "onEvent(max_unlock_level,max_unlock_level,4)"}));
}

TEST_F(Jvm, PurchaseAnsweredFromAStoreThreadIsCreditedOnTheMainThread) {
  UserData* user = UserData::sharedUserData();
  const int before = user->GetUserGold();
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> creditedOn;
  // The lambda holds a reference to the local creditedOn, so the observer has to be removed before
  // the test ends. The checks in between are EXPECTs, which do not leave the test early and skip
  // that removal.
  pc::NotificationCenter::shared().addObserver(
      this, "GoldValueChanged", [&](pc::Ref*) { creditedOn.push_back(std::this_thread::get_id()); });

  OpJni::callLaunchPurchaseFlow(skuIdArr[2]);  // Java answers from its "store" thread and joins it
  EXPECT_EQ(takeCalls(), std::vector<std::string>{"callLaunchPurchaseFlow(com.dovra.pet.coins3)"});
  EXPECT_EQ(user->GetUserGold(), before);  // not yet: the answer waits for the main thread
  pc::Director::shared().stepFrame(false);

  EXPECT_EQ(user->GetUserGold(), before + BuyGoldData::coinsForProduct(skuIdArr[2]));
  // One element means the gold changed exactly once, and its id shows that the observers ran on
  // the thread that stepped the frame.
  EXPECT_EQ(creditedOn, std::vector<std::thread::id>{mainThread});
  pc::NotificationCenter::shared().removeAllObservers(this);
}

TEST_F(Jvm, SignInAndBackOnTheTitleComeBackThroughTheNativeEntries) {
  OpJni::callSignIn();
  OpJni::callOnBackPressed();
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"callSignin()", "callOnBackPressed()"}));
  // Both answers are held back until a frame is stepped: the sign-in flag and the end of the game
  // change only after stepFrame.
  EXPECT_FALSE(OpJni::_isConnSucc);
  EXPECT_FALSE(pc::Director::shared().hasEnded());
  pc::Director::shared().stepFrame(false);
  EXPECT_TRUE(OpJni::_isConnSucc);
  EXPECT_TRUE(pc::Director::shared().hasEnded());
}

TEST_F(Jvm, SecondSurfaceOnlyTellsTheGameItIsBack) {
  int comeBack = 0;
  pc::NotificationCenter::shared().addObserver(this, "event_come_to_foreground",
                                               [&](pc::Ref*) { ++comeBack; });

  surfaceCreated(1080, 2340);
  AppDelegate* app = AppDelegate::shared();
  ASSERT_NE(app, nullptr);
  pc::Scene* first = pc::Director::shared().runningScene();
  ASSERT_NE(first, nullptr);
  // The height is fitted to 1280 and the width follows the surface's shape: 1080 x 1280 / 2340 =
  // 590.8, which becomes 591.
  EXPECT_EQ(pc::Director::shared().visibleSize(), (pc::Size{591, 1280}));
  EXPECT_EQ(comeBack, 0);

  surfaceCreated(1080, 2340);
  // The same app and scene pointers show that the second surface rebuilt nothing; the foreground
  // event is its one visible effect here.
  EXPECT_EQ(AppDelegate::shared(), app);
  EXPECT_EQ(pc::Director::shared().runningScene(), first);
  EXPECT_EQ(comeBack, 1);
  pc::NotificationCenter::shared().removeAllObservers(this);
}

TEST_F(Jvm, PauseAndResumeStopAndRestartTheAnimation) {
  surfaceCreated(720, 1280);
  // The surface starts the animation, so the check after the pause proves a change and not just
  // the state after a reset.
  ASSERT_TRUE(pc::Director::shared().isAnimating());
  rendererCall("nativeOnPause");
  EXPECT_FALSE(pc::Director::shared().isAnimating());
  rendererCall("nativeOnResume");
  EXPECT_TRUE(pc::Director::shared().isAnimating());
}

// A renderer that notes the textures it made and the ones each frame draws.
class NotingRenderer : public pc::NullRenderer {
 public:
  pc::TextureHandle createTexture(const uint8_t* rgba, int width, int height) override {
    const pc::TextureHandle made = pc::NullRenderer::createTexture(rgba, width, height);
    // Keeps the newest handle. The test compares later handles with it, which works because
    // handles grow with each texture made.
    last = made;
    return made;
  }
  void renderFrame(const pc::DrawList& list, pc::Color4B clear) override {
    // Cleared on each frame, so the set describes the latest frame alone and not what earlier ones
    // drew.
    drawn.clear();
    for (const pc::DrawCommand& c : list.commands())
      if (c.texture) drawn.insert(c.texture);
    pc::NullRenderer::renderFrame(list, clear);
  }
  pc::TextureHandle last = 0;
  std::set<pc::TextureHandle> drawn;
};

TEST_F(Jvm, ANewContextDrawsOnlyTexturesUploadedAgain) {
  pc::FileUtils::shared().setSearchFolders({PETCHAIN_GENERATED_DIR, PETCHAIN_AUTHORED_DIR});  // the pictures
  NotingRenderer renderer;
  // Set before the first surface, so that the textures made during start-up already pass through
  // this renderer.
  glue::setRenderer(&renderer);
  surfaceCreated(720, 1280);
  // Half a second of frames, enough for the first scene to have drawn textures.
  for (int i = 0; i < 30; ++i) callNative("nativeRender", "(D)V", 1.0 / 60);
  ASSERT_FALSE(renderer.drawn.empty());
  const pc::TextureHandle madeBeforeTheLoss = renderer.last;

  surfaceCreated(720, 1280);  // the old context's textures are gone
  callNative("nativeRender", "(D)V", 1.0 / 60);
  ASSERT_FALSE(renderer.drawn.empty());
  // If the last handle before the loss was 12, a drawn 13 was uploaded afterwards, while 12 or
  // less would be a texture of the lost context.
  for (pc::TextureHandle t : renderer.drawn) EXPECT_GT(t, madeBeforeTheLoss) << "texture " << t;
  // The renderer is a local and is gone before TearDown runs, so the app is released and the
  // director's backends are cleared while it still exists.
  AppDelegate::releaseApplication();
  pc::Director::shared().setBackends(nullptr, nullptr, nullptr);
}

TEST_F(Jvm, ThePackageAndDataFolderComeFromTheHost) {
  pc::test::TempFolder data("jni-data");
  jstring package = env_->NewStringUTF(PETCHAIN_AUTHORED_DIR);
  jstring folder = env_->NewStringUTF(data.path().c_str());
  callNative("nativeSetPaths", "(Ljava/lang/String;Ljava/lang/String;)V", package, folder);
  // The store is looked for in this test's own folder, not in the fixture's data_, so it can only
  // come from the path passed in.
  EXPECT_TRUE(std::filesystem::exists(data.file("settings.db")));
  EXPECT_EQ(pc::FileUtils::shared().searchFolders(), std::vector<std::string>{PETCHAIN_AUTHORED_DIR});
  EXPECT_TRUE(pc::FileUtils::shared().exists("CSV/prop.csv"));
  env_->DeleteLocalRef(package);
  env_->DeleteLocalRef(folder);
}

// Without a class loader of the app's: run from a thread the VM did not start, FindClass sees
// only the system's classes; the host classes resolved while the library loaded still answer.
TEST(JvmAppLoader, AThreadTheVmDidNotStartReachesTheHostClasses) {
  // A plain TEST, because the fixture's SetUp would load the host class from the class path first,
  // and a JVM lets only one class loader load a given native library.
  JNIEnv* env = javaEnv();
  ASSERT_NE(env, nullptr);
  // The app's classes from a loader of their own, whose parent does not see the class path.
  jclass fileClass = env->FindClass("java/io/File");
  jobject dir = env->NewObject(fileClass, env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V"),
                               env->NewStringUTF(PETCHAIN_JAVA_CLASSES "/"));
  // toURI ends the address of an existing folder with a slash, and URLClassLoader needs that slash
  // to search a folder rather than open a jar.
  jobject uri = env->CallObjectMethod(dir, env->GetMethodID(fileClass, "toURI", "()Ljava/net/URI;"));
  jclass uriClass = env->FindClass("java/net/URI");
  jobject url = env->CallObjectMethod(uri, env->GetMethodID(uriClass, "toURL", "()Ljava/net/URL;"));
  jclass urlClass = env->FindClass("java/net/URL");
  jobjectArray urls = env->NewObjectArray(1, urlClass, url);
  jclass loaderClass = env->FindClass("java/net/URLClassLoader");
  // The null parent is the bootstrap loader. With the usual parent, delegation would find OpMain
  // on the class path and the class would not belong to this loader.
  jobject loader = env->NewObject(
      loaderClass, env->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;Ljava/lang/ClassLoader;)V"), urls,
      nullptr);
  jclass classClass = env->FindClass("java/lang/Class");
  jmethodID forName = env->GetStaticMethodID(classClass, "forName",
                                             "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
  // forName takes the dotted name, unlike FindClass, and JNI_TRUE makes it run the class's static
  // initialiser at once.
  auto host = static_cast<jclass>(env->CallStaticObjectMethod(
      classClass, forName, env->NewStringUTF("com.quarn.op.OpMain"), JNI_TRUE, loader));
  ASSERT_FALSE(env->ExceptionCheck());
  ASSERT_NE(host, nullptr);

  // The join makes sure the call has finished before the list is read.
  std::thread([] { OpJni::callShare(); }).join();

  // Looked up on the class from this loader: the same class loaded by another one would have
  // static data of its own, and so another list.
  jmethodID take = env->GetStaticMethodID(host, "takeCalls", "()[Ljava/lang/String;");
  auto calls = static_cast<jobjectArray>(env->CallStaticObjectMethod(host, take));
  ASSERT_NE(calls, nullptr);
  ASSERT_EQ(env->GetArrayLength(calls), 1);
  auto call = static_cast<jstring>(env->GetObjectArrayElement(calls, 0));
  const char* chars = env->GetStringUTFChars(call, nullptr);
  EXPECT_STREQ(chars, "callShare()");
  env->ReleaseStringUTFChars(call, chars);
}

}  // namespace
