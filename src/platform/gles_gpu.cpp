/*
 * Carries out the engine's drawing with OpenGL ES 2. SetTarget() only notes where to draw; Draw()
 * picks or builds a program, binds textures, sets properties and blending, and binds the target
 * last, just before the quads go out. Textures make their framebuffer and mipmaps on first need,
 * and a change of content marks the mipmaps as out of date. The code relies on GL state that it
 * sets once, such as the bound index buffer, so other code on the same context must leave that
 * alone.
 */
#include "platform/gles_gpu.h"

#include <GLES2/gl2.h>

#include <array>
#include <bit>
#include <map>
#include <utility>

#include "engine/graphics/material.h"
#include "platform/gles_program.h"

namespace tavi {
namespace {

/// As many as indices of 16 bits can reach.
constexpr std::size_t kQuadsPerDraw = 16384;

// The number of the enumerator is the index into the table, so a factor added to or moved within
// BlendFactor needs the same change here.
GLenum ToGl(BlendFactor factor) {
  constexpr std::array<GLenum, 11> kFactors{GL_ZERO,
                                            GL_ONE,
                                            GL_DST_COLOR,
                                            GL_SRC_COLOR,
                                            GL_ONE_MINUS_DST_COLOR,
                                            GL_SRC_ALPHA,
                                            GL_ONE_MINUS_SRC_COLOR,
                                            GL_DST_ALPHA,
                                            GL_ONE_MINUS_DST_ALPHA,
                                            GL_SRC_ALPHA_SATURATE,
                                            GL_ONE_MINUS_SRC_ALPHA};
  return kFactors[static_cast<int>(factor)];
}

// Leaves this framebuffer bound. That does no harm to later drawing, because Draw() and Read()
// bind their own target. glClear ignores the viewport, so the whole surface is filled.
void FillFramebuffer(GLuint framebuffer, Rgba color) {
  const Color fill = color.ToColor();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glClearColor(fill.r, fill.g, fill.b, fill.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

/// Plain OpenGL ES 2 has mipmaps and repeats only for textures whose sides are powers of two.
bool TreatsAllSizesAlike() {
  const auto text = [](GLenum name) { return std::string_view(reinterpret_cast<const char*>(glGetString(name))); };
  return !text(GL_VERSION).starts_with("OpenGL ES 2") ||
         text(GL_EXTENSIONS).find("GL_OES_texture_npot") != std::string_view::npos;
}

class GlesTexture final : public GpuTexture {
 public:
  GlesTexture(int width, int height, const Rgba* pixels, bool versatile)
      : byteCount_(sizeof(Rgba) * width * height), versatile_(versatile) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Null pixels only reserve the storage, and its content is undefined until it is filled,
    // written or drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default filter of GL expects mipmaps, and a texture without them would count as
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  GlesTexture(const GlesTexture&) = delete;
  GlesTexture& operator=(const GlesTexture&) = delete;
  ~GlesTexture() override {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &id_);
  }

  void Write(int x, int y, const Pixels& pixels) override {
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    // The smaller levels still show the old content, so the next shrunk Bind() has to generate
    // them again.
    hasMipmaps_ = false;
  }

  void Fill(Rgba color) override { FillFramebuffer(Framebuffer(), color); }

  // A full chain of mipmaps adds a third: 256 by 256 pixels take 262144 bytes alone and 349525
  // with it.
  std::size_t ByteCount() const override { return hasMipmaps_ ? byteCount_ * 4 / 3 : byteCount_; }

  /// For drawing into it.
  GLuint Framebuffer() {
    if (framebuffer_ == 0) {
      glGenFramebuffers(1, &framebuffer_);
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
    }
    // Whoever asks for the framebuffer is about to change the picture, so this happens on every
    // call and not just on the first.
    hasMipmaps_ = false;
    return framebuffer_;
  }

  /// Mipmaps cost memory and time, so only what is really drawn small gets them.
  void Bind(bool repeat, bool shrunk) {
    glBindTexture(GL_TEXTURE_2D, id_);
    const bool mipmapped = shrunk && versatile_;
    // The exchange sets the flag and tells whether it was set before, so mipmaps are made once per
    // change of content.
    if (mipmapped && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      // Wrapping belongs to the texture and not to the draw, so it is set on each bind. Sizes that
      // cannot repeat are clamped instead.
      glTexParameteri(GL_TEXTURE_2D, axis, repeat && versatile_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
  }

 private:
  GLuint id_ = 0, framebuffer_ = 0;
  std::size_t byteCount_;
  bool versatile_;
  bool hasMipmaps_ = false;
};

class GlesGpu final : public Gpu {
 public:
  GlesGpu() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kQuadsPerDraw; ++quad) {
      // Two triangles share the corners 0 and 2. Quad 1 gets 4, 5, 6, 6, 7, 4, and the last quad
      // ends at 65535, the highest index that GLushort holds.
      for (const int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);
    for (const GLuint attribute : {GlesProgram::kPosition, GlesProgram::kUv, GlesProgram::kColor}) {
      glEnableVertexAttribArray(attribute);
    }
    glDisable(GL_DITHER);
  }
  ~GlesGpu() override { glDeleteBuffers(1, &indices_); }

  std::unique_ptr<GpuTexture> MakeTexture(int width, int height, const Rgba* pixels) override {
    // A side of zero is no power of two either.
    const bool powersOfTwo = std::has_single_bit<unsigned>(width) && std::has_single_bit<unsigned>(height);
    return std::make_unique<GlesTexture>(width, height, pixels, allSizesAlike_ || powersOfTwo);
  }

  void FillWindow(Rgba color) override { FillFramebuffer(0, color); }

  // Makes no GL call. The target is not owned, so it must live until another one is set or nothing
  // more is drawn or read.
  void SetTarget(GpuTexture* target, PixelRect viewport) override {
    target_ = static_cast<GlesTexture*>(target);
    viewport_ = viewport;
  }

  void Draw(const DrawCall& call) override {
    const GlesProgram& program = ProgramFor(call);
    // A program that did not link draws nothing. Its error was logged when it was built.
    if (!program.Use()) return;
    glUniform4f(program.ViewLocation(), call.view.x, call.view.y, call.view.width, call.view.height);
    Bind(GlesProgram::kImageUnit, call.image, call.shrunk);
    if (call.mask) Bind(GlesProgram::kMaskUnit, call.mask);
    if (call.material) SetProperties(program, *call.material);
    SetBlend(call.blend);
    // Last, because a texture that is loaded or cleared on the way takes the framebuffer.
    BindTarget();
    // 20000 quads go out as 16384 and 3616. Without quads the loop does not run, which DrawQuads()
    // needs, as it takes the address of the first one.
    for (std::size_t first = 0; first < call.quads.size(); first += kQuadsPerDraw) {
      DrawQuads(call.quads.subspan(first, std::min(kQuadsPerDraw, call.quads.size() - first)));
    }
  }

  Pixels Read(PixelRect area) override {
    BindTarget();
    Pixels pixels(area.width, area.height);
    // Rows come in GL's order, from the lowest y up. Pixels of four bytes fit GL's default row
    // alignment, so rows have no padding.
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    return pixels;
  }

 private:
  const GlesProgram& ProgramFor(const DrawCall& call) {
    const Shader* shader = call.material ? call.material->shader.get() : nullptr;
    const bool masked = call.mask != nullptr;
    // Builds a program only for a new pair of shader name and mask, so two shaders of the same
    // name would share the first one's program. Failed programs stay in the map too, which keeps
    // their error from being logged at every draw. References into a std::map hold when others are
    // added.
    return programs_.try_emplace({shader ? shader->name : "", masked}, shader, masked).first->second;
  }

  void BindTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, target_ ? target_->Framebuffer() : 0);
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
  }

  void Bind(GLint unit, const Texture* texture, bool shrunk = false) {
    glActiveTexture(GL_TEXTURE0 + unit);
    // White leaves the other factors of a product unchanged, so a quad without an image shows its
    // plain vertex colors.
    GlesTexture& stored = texture ? static_cast<GlesTexture&>(texture->Stored()) : white_;
    stored.Bind(texture && texture->wrap == Texture::Wrap::Repeat, shrunk);
  }

  void SetProperties(const GlesProgram& program, const Material& material) {
    // Each sampler gets the next free unit after those of the image and the mask: two samplers
    // take units 2 and 3.
    GLint unit = GlesProgram::kFirstPropertyUnit;
    for (const auto& [name, type, location] : program.Properties()) {
      const Vec4 value = material.GetVector(name);
      if (type == GL_FLOAT) glUniform1f(location, value.x);
      if (type == GL_FLOAT_VEC4) glUniform4f(location, value.x, value.y, value.z, value.w);
      if (type == GL_SAMPLER_2D) {
        Bind(unit, material.GetTexture(name).get());
        glUniform1i(location, unit++);
      }
    }
  }

  static void SetBlend(Blend blend) {
    if (blend == Blend::Replace()) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(ToGl(blend.source), ToGl(blend.destination));
  }

  static void DrawQuads(std::span<const GpuQuad> quads) {
    // The pointers lead into the caller's memory, with no vertex buffer bound, and GL reads them
    // during glDrawElements. The quads must therefore lie back to back and stay in place until
    // then.
    const GpuVertex& first = quads.front().corners[0];
    glVertexAttribPointer(GlesProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(GlesProgram::kUv, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    glVertexAttribPointer(GlesProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size()) * 6, GL_UNSIGNED_SHORT, nullptr);
  }

  static constexpr Rgba kWhite{255, 255, 255, 255};

  // Asks GL while the object is being built, so the context must already be current.
  bool allSizesAlike_ = TreatsAllSizesAlike();
  GlesTexture white_{1, 1, &kWhite, false};
  GLuint indices_ = 0;
  std::map<std::pair<std::string, bool>, GlesProgram> programs_;
  GlesTexture* target_ = nullptr;
  PixelRect viewport_;
};

}  // namespace

std::unique_ptr<Gpu> MakeGlesGpu() { return std::make_unique<GlesGpu>(); }

}  // namespace tavi
