/*
 * Reads one property list and checks it as a sprite sheet or a particle definition, depending on
 * whether its top level has a "frames" key. Parsing must succeed first, because both checks work
 * on the dictionary it fills; a file that does not parse yields one report and nothing more. Where
 * the game would skip an entry or fall back to a default, the finding says so. Both paths end by
 * checking that the picture the file refers to lies beside it.
 */
#include "PlistLint.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "JsonPlace.h"
#include "Lint.h"
#include "Plist.h"

namespace fs = std::filesystem;

namespace lint {
namespace {

// The numbers of a particle definition (ParticleSystem reads each as a float, 0 when absent).
const char* const kParticleNumbers[] = {"duration",
                                        "angle",
                                        "angleVariance",
                                        "speed",
                                        "speedVariance",
                                        "gravityX",
                                        "gravityY",
                                        "radialAccel",
                                        "radialAccelVariance",
                                        "tangentialAccel",
                                        "tangentialAccelVariance",
                                        "life",
                                        "lifeVariance",
                                        "startSize",
                                        "startSizeVariance",
                                        "endSize",
                                        "endSizeVariance",
                                        "startSpin",
                                        "startSpinVariance",
                                        "endSpin",
                                        "endSpinVariance",
                                        "positionVarianceX",
                                        "positionVarianceY",
                                        "emissionRate"};
// Colours are stored as text holding four numbers, so they are checked apart from the plain
// numbers above.
const char* const kParticleColours[] = {"startColor", "startColorVariance", "endColor", "endColorVariance"};
constexpr int kMostParticles = 10000;  // what the game draws at most

class PlistCheck {
 public:
  PlistCheck(Linter& linter, std::string path) : linter_(linter), path_(std::move(path)) {}

  void run() {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // A file that could not be opened leaves the stream in a failed state; the test comes first so
    // that parsing is not attempted and the message says "cannot be read" instead of quoting an
    // empty parse error.
    if (!in || !pc::plist::parseText(text.str(), root_, error)) {
      problem("document", "not a property list the game reads: " + (in ? error : "cannot be read"));
      return;
    }
    // The key alone decides, whatever its type: a "frames" that is not a dict is reported as a
    // broken sheet, not checked as a particle definition.
    if (root_.count("frames")) {
      checkSheet();
    } else {
      checkParticles();
    }
  }

 private:
  void problem(const std::string& place, const std::string& reason) { linter_.report(path_, place, reason); }

  void needPicture(const std::string& place, const std::string& picture) {
    // The name is resolved against the folder of the property list, not the working directory or
    // the resource folders.
    if (!fs::exists(fs::path(path_).parent_path() / picture))
      problem(place, "the picture " + quoted(picture) + " is not beside the file");
  }

  void checkSheet() {
    const pc::plist::Dict* frames = pc::plist::dict(root_, "frames");
    if (!frames) return problem("frames", "is not a dict of frames");
    if (frames->empty()) problem("frames", "no frames");
    for (const auto& [name, value] : *frames) {
      const std::string place = "frames." + quoted(name);
      pc::Rect rect;
      if (value.kind != pc::plist::Value::Kind::Dict) {
        problem(place, "is not a dict with a \"frame\" rectangle; the game skips it");
      } else if (!pc::plist::parseRect(pc::plist::string(*value.dict, "frame"), rect) ||
                 !(rect.size.width > 0) || !(rect.size.height > 0)) {
        problem(place + ".frame", quoted(pc::plist::string(*value.dict, "frame")) +
                                      " is not {{x,y},{w,h}} with a size above 0; the game skips the frame");
      }
    }
    const pc::plist::Dict* meta = pc::plist::dict(root_, "metadata");
    const std::string picture = meta ? pc::plist::string(*meta, "textureFileName") : std::string();
    // A sheet that names no picture is expected to have one with its own base name: "fruits.plist"
    // needs "fruits.png".
    needPicture("metadata.textureFileName",
                picture.empty() ? fs::path(path_).stem().string() + ".png" : picture);
  }

  void checkParticles() {
    // True for a present value of kind Number that is neither infinite nor NaN; digits stored as a
    // string do not count.
    const auto isNumber = [&](const char* key) {
      auto it = root_.find(key);
      return it != root_.end() && it->second.kind == pc::plist::Value::Kind::Number &&
             std::isfinite(it->second.number);
    };
    // An absent number is accepted, since 0 is its ordinary default; one that is present but
    // unusable is reported.
    for (const char* key : kParticleNumbers)
      if (root_.count(key) && !isNumber(key)) problem(key, "is not a finite number; the game reads 0");
    // Unlike the numbers above, this one is required, because without it nothing is drawn.
    if (!isNumber("maxParticles")) {
      problem("maxParticles", "missing or not a number: the system shows no particle");
    } else {
      const double most = pc::plist::number(root_, "maxParticles");
      // The comparison is made on the double, the message shows it cut to a whole number: 0.5 is
      // below 1 and is reported as 0.
      if (most < 1 || most > kMostParticles)
        problem("maxParticles", std::to_string(static_cast<long long>(most)) + " is outside 1.." +
                                    std::to_string(kMostParticles) + " (the game draws at most that many)");
    }
    for (const char* key : kParticleColours) {
      if (!root_.count(key)) continue;
      float r, g, b, a;
      const std::string text = pc::plist::string(root_, key);
      // All four conversions must succeed before the values are looked at, as the floats are
      // otherwise unset. The sum tests them together: one infinite or NaN part makes it
      // non-finite. Spaces around the commas are allowed.
      if (std::sscanf(text.c_str(), " %f , %f , %f , %f", &r, &g, &b, &a) != 4 ||
          !std::isfinite(r + g + b + a))
        problem(key, quoted(text) + " is not four numbers r,g,b,a; the game takes its default");
    }
    // A definition without a picture name is not reported, in contrast to a sheet, where a name is
    // derived from the file.
    if (const std::string picture = pc::plist::string(root_, "textureFileName"); !picture.empty())
      needPicture("textureFileName", picture);
  }

  Linter& linter_;
  std::string path_;
  pc::plist::Dict root_;
};

}  // namespace

void checkPropertyList(Linter& linter, const std::string& path) { PlistCheck(linter, path).run(); }

}  // namespace lint
