/*
 * Turns a draw list into OpenGL ES 2 calls and keeps the program and textures they need. The
 * constructor builds the program, so a context must be current by then. Each frame clears the
 * output and walks the commands in order, while a stack of open clips decides the stencil test for
 * each batch. Batches go through drawTriangles, which relies on the program, uniforms and vertex
 * arrays that renderFrame has set up. Texture handles are resolved through a slot table, and a
 * frame can be read back as top-down RGBA.
 */
#include "gles/GlesRenderer.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace pc {
namespace {

// With u_size 1080 by 2340, x 0 becomes -1 and x 1080 becomes 1, while y 0 becomes 1 and y 2340
// becomes -1, so the origin is the top left.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_uv;
uniform vec2 u_size;
varying vec4 v_color;
varying vec2 v_uv;
void main() {
  v_color = a_color;
  v_uv = a_uv;
  gl_Position = vec4(a_position.x / u_size.x * 2.0 - 1.0, 1.0 - a_position.y / u_size.y * 2.0, 0.0, 1.0);
})";

// A stencil's pixels at or below the alpha threshold are discarded (u_alphaAbove < 0: none).
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_textured;
uniform float u_alphaAbove;
varying vec4 v_color;
varying vec2 v_uv;
void main() {
  vec4 color = u_textured > 0.5 ? v_color * texture2D(u_texture, v_uv) : v_color;
  if (color.a <= u_alphaAbove) discard;
  gl_FragColor = color;
})";

enum Attribute : GLuint { kPosition = 0, kColor = 1, kUv = 2 };

GLuint compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char why[512] = {};
  glGetShaderInfoLog(shader, sizeof why, nullptr, why);
  log("GLES: cannot compile a shader: %s", why);
  glDeleteShader(shader);
  return 0;
}

// The stencil threshold as the shader's discard bound: 1 (or more) counts every drawn pixel.
float alphaAboveFor(const StencilParams& params) {
  // The shader discards alpha at or below the bound, so 0.5 drops 0.5 and keeps 0.6, while a
  // threshold of 1 becomes 0 and drops only fully transparent pixels.
  return params.alphaThreshold >= 1 ? 0.0f : params.alphaThreshold;
}

// One entry per clip begun and not yet ended, innermost last. The range is half open and indexes
// the draw list's commands, so that EndClip can draw the same stencil a second time.
struct OpenClip {
  std::size_t stencilBegin, stencilEnd;  // the stencil's commands
  StencilParams params;
  GLint depth;  // the stencil value inside this clip
};

}  // namespace

GlesRenderer::GlesRenderer() { buildProgram(); }

GlesRenderer::~GlesRenderer() {
  Texture::forgetBackend(this);
  textures_.clear([](GLuint t) { glDeleteTextures(1, &t); });
  if (program_) glDeleteProgram(program_);
}

void GlesRenderer::buildProgram() {
  program_ = 0;
  const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vertex || !fragment) return;
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Locations bound here take effect only at the next link, so this must come before
  // glLinkProgram.
  glBindAttribLocation(program, kPosition, "a_position");
  glBindAttribLocation(program, kColor, "a_color");
  glBindAttribLocation(program, kUv, "a_uv");
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    log("GLES: cannot link the shader program");
    glDeleteProgram(program);
    return;
  }
  // Set only after a good link: on failure it stays 0, ready() is false and renderFrame draws
  // nothing.
  program_ = program;
  sizeUniform_ = glGetUniformLocation(program, "u_size");
  texturedUniform_ = glGetUniformLocation(program, "u_textured");
  alphaAboveUniform_ = glGetUniformLocation(program, "u_alphaAbove");
  samplerUniform_ = glGetUniformLocation(program, "u_texture");
}

// Call with the new context current. The old names are dropped without GL deletes, as the new
// context may use the same numbers for other objects.
void GlesRenderer::contextRestored() {
  Texture::forgetBackend(this);
  textures_.clear([](GLuint) {});  // gone with the lost context
  buildProgram();
}

bool GlesRenderer::decodeImage(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width,
                               int& height) {
  return decodeImagePixels(fullPath, rgba, width, height);
}

TextureHandle GlesRenderer::createTexture(const uint8_t* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return 0;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Any size (ES 2 samples other than powers of two only clamped and without mipmaps).
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (glGetError() != GL_NO_ERROR) {
    log("GLES: cannot create a %dx%d texture", width, height);
    glDeleteTextures(1, &texture);
    return 0;
  }
  return textures_.add(texture);
}

void GlesRenderer::destroyTexture(TextureHandle handle) {
  // take gives 0 for a handle it does not hold, so destroying one twice in a row deletes nothing
  // the second time.
  if (const GLuint texture = textures_.take(handle)) glDeleteTextures(1, &texture);
}

void GlesRenderer::setOutputSize(int width, int height) {
  width_ = width;
  height_ = height;
}

void GlesRenderer::drawTriangles(const DrawList& list, const DrawCommand& command, float alphaAbove) {
  GLuint texture = 0;
  if (command.texture != 0) {
    texture = textures_.at(command.texture);
    if (!texture) return;
  }
  // ES 2 has no 32-bit indices: each index becomes its vertex.
  expanded_.clear();
  const Vertex* vertices = &list.vertices()[command.firstVertex];
  const int* indices = &list.indices()[command.firstIndex];
  for (uint32_t i = 0; i < command.indexCount; ++i) {
    // Indices count from the command's firstVertex: with a vertexCount of 4, 0 to 3 are valid and
    // a 4 drops the whole batch before anything is drawn.
    if (indices[i] < 0 || static_cast<uint32_t>(indices[i]) >= command.vertexCount)
      return;  // a malformed batch
    expanded_.push_back(vertices[indices[i]]);
  }
  if (expanded_.empty()) return;
  if (command.blend == BlendMode::Additive) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // Alpha has its own factors so that coverage builds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glUniform1f(texturedUniform_, texture ? 1.0f : 0.0f);
  glUniform1f(alphaAboveUniform_, alphaAbove);
  if (texture) glBindTexture(GL_TEXTURE_2D, texture);
  // The attribute pointers refer to this client memory, so expanded_ must not change until
  // glDrawArrays has returned.
  const auto* base = reinterpret_cast<const char*>(expanded_.data());
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, x));
  // Reads four consecutive bytes starting at r and normalizes them, so 255 reaches the shader as
  // 1.0.
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), base + offsetof(Vertex, r));
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, u));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(expanded_.size()));
}

// Draws a stencil's triangles into the stencil buffer only.
void GlesRenderer::drawStencil(const DrawList& list, std::size_t begin, std::size_t end, float alphaAbove) {
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  for (std::size_t i = begin; i < end; ++i)
    if (list.commands()[i].kind == DrawCommand::Kind::Triangles)
      drawTriangles(list, list.commands()[i], alphaAbove);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlesRenderer::renderFrame(const DrawList& list, Color4B clearColor) {
  if (!program_ || width_ <= 0 || height_ <= 0) return;
  glViewport(0, 0, width_, height_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glClearColor(clearColor.r / 255.0f, clearColor.g / 255.0f, clearColor.b / 255.0f, clearColor.a / 255.0f);
  glClearStencil(0);
  // glClear obeys the stencil write mask, so the mask must be open before the clear.
  glStencilMask(0xFF);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glUseProgram(program_);
  glUniform2f(sizeUniform_, static_cast<float>(width_), static_cast<float>(height_));
  glUniform1i(samplerUniform_, 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  for (GLuint a : {kPosition, kColor, kUv}) glEnableVertexAttribArray(a);

  std::vector<OpenClip> clips;
  bool drawingStencil = false;
  // The content of the innermost open clip draws where the stencil holds its value.
  auto contentOf = [&](const OpenClip& clip) {
    // At depth 2, normal content draws where the stencil holds 2 and inverted content where it
    // holds 1. GL_KEEP leaves the values alone, so content cannot disturb the clip.
    glStencilFunc(GL_EQUAL, clip.params.inverted ? clip.depth - 1 : clip.depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  };
  const auto& commands = list.commands();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& command = commands[i];
    switch (command.kind) {
      case DrawCommand::Kind::Triangles:
        if (drawingStencil) {
          glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
          drawTriangles(list, command, alphaAboveFor(clips.back().params));
          glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        } else {
          drawTriangles(list, command, -1);
        }
        break;
      case DrawCommand::Kind::BeginStencil: {
        const GLint depth = static_cast<GLint>(clips.size()) + 1;
        // The range starts empty and BeginContent sets its end: a stencil begun at command 4 with
        // content at 7 covers commands 5 and 6.
        clips.push_back({i + 1, i + 1, command.stencil, depth});
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, depth - 1, 0xFF);  // inside the clips around it
        // A raised pixel no longer equals depth - 1, so overlapping triangles of one stencil raise
        // it once, not once per triangle.
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        drawingStencil = true;
        break;
      }
      case DrawCommand::Kind::BeginContent:
        if (clips.empty() || !drawingStencil) break;
        clips.back().stencilEnd = i;
        drawingStencil = false;
        contentOf(clips.back());
        break;
      case DrawCommand::Kind::EndClip: {
        if (clips.empty()) break;
        // A copy, because pop_back destroys the entry while its range and depth are still needed
        // below.
        const OpenClip clip = clips.back();
        clips.pop_back();
        if (!drawingStencil) {
          // Back to the value of the clip around it, where this one raised it.
          glStencilFunc(GL_EQUAL, clip.depth, 0xFF);
          glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
          // The same commands and the same threshold must be used as when raising, or some pixels
          // would keep the raised value and upset later clips.
          drawStencil(list, clip.stencilBegin, clip.stencilEnd, alphaAboveFor(clip.params));
        }
        drawingStencil = false;
        if (clips.empty()) {
          glDisable(GL_STENCIL_TEST);
        } else {
          contentOf(clips.back());
        }
        break;
      }
    }
  }
  for (GLuint a : {kPosition, kColor, kUv}) glDisableVertexAttribArray(a);
  glFinish();
}

bool GlesRenderer::readFrame(std::vector<uint8_t>& rgba, int& width, int& height) {
  if (width_ <= 0 || height_ <= 0) return false;
  width = width_;
  height = height_;
  rgba.resize(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  if (glGetError() != GL_NO_ERROR) return false;
  // GL's rows run bottom-up; a frame's run top-down.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<uint8_t> swap(row);
  // Swaps rows from the outside in: with a height of 5, rows 0 and 4 then 1 and 3 change places,
  // and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* top = rgba.data() + y * row;
    uint8_t* bottom = rgba.data() + (height - 1 - y) * row;
    std::memcpy(swap.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, swap.data(), row);
  }
  return true;
}

}  // namespace pc
