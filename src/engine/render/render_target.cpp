/*
 * Drawing goes into one framebuffer, `drawn`, and the picture ends up in a texture. With samples,
 * `drawn` holds multisampled renderbuffers and a blit into `resolved` fills the texture; without,
 * the texture is attached to `drawn` itself. Texturing, presenting and reading all pass through
 * Resolve, which switches the scissor off and leaves the finished picture bound for reading. To
 * draw into the target again, call Bind first.
 */
#include "engine/render/render_target.hpp"

#include <GLES3/gl3.h>

namespace {

void Attach(GLenum attachment, GLuint buffer, GLenum format, glm::ivec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void AttachColorTexture(GLuint texture, glm::ivec2 size) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // The default is to repeat, which would let a linear sample at the border mix in the opposite
  // edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

// Dividing by the largest of the four keeps the results within 255: {100, 50, 0, 0} becomes {255,
// 127, 0, 100}. Four zeros return before the division.
void Straighten(std::span<uint8_t, 4> pixel) {
  const uint8_t alpha = std::ranges::max(pixel);  // light that was added over nothing has no alpha of its own
  if (alpha == 0) return;
  for (uint8_t& channel : pixel.first<3>()) channel = static_cast<uint8_t>(channel * 255 / alpha);
  pixel[3] = alpha;
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size(size), samples(samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? resolved : drawn);
  AttachColorTexture(finished, size);
  Bind();
  if (samples > 0) Attach(GL_COLOR_ATTACHMENT0, sampledColor, GL_RGBA8, size, samples);
  // Depth needs the same sample count as the color, or the framebuffer is incomplete. A count of 0
  // gives plain storage, which matches the texture.
  Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, samples);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("Cannot draw a picture of {} by {}", size.x, size.y));
  }
}

void RenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, drawn); }

void RenderTarget::Resolve() const {
  // A scissor left on would cut the blit below, and also the clear in Present.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
  if (samples == 0) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
}

void RenderTarget::BindAsTexture() const {
  Resolve();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, finished);
}

void RenderTarget::Present(glm::ivec2 corner) const {
  Resolve();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

Picture RenderTarget::Read(bool opaque) const {
  const auto rowBytes = static_cast<size_t>(size.x) * 4;
  Picture picture{size.x, size.y, std::vector<uint8_t>(rowBytes * static_cast<size_t>(size.y))};
  Resolve();
  // Rows arrive lowest first, and without padding, since four-byte pixels fit the default pack
  // alignment. The swap turns them over; with three rows, the middle one stays.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  uint8_t *const begin = picture.rgba.data(), *const end = begin + picture.rgba.size();
  for (uint8_t *top = begin, *bottom = end - rowBytes; top < bottom; top += rowBytes, bottom -= rowBytes) {
    std::swap_ranges(top, top + rowBytes, bottom);
  }
  for (uint8_t* pixel = begin; pixel < end; pixel += 4) {
    if (opaque) {
      pixel[3] = 255;
    } else {
      Straighten(std::span<uint8_t, 4>(pixel, 4));
    }
  }
  return picture;
}
