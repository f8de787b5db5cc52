/*
 * Runs a text field: who holds the keyboard, what may be typed, where the caret stands and how the
 * label shows it. Keyboard names the one focused field, and only that field reads Input in
 * OnFrame. Edits go through Store, which swaps the content, redraws and then reports a real
 * change. The caret is a byte offset that must stay on a character's start within content; the
 * composition is shown at the caret but joins the content only through Insert.
 */
#include "engine/ui/text_input.hpp"

#include "base/utf16.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/paint/paint_list.hpp"

namespace {

constexpr int blinkFrames = 32;
constexpr float caretWidth = 2;

struct Keyboard : System {
  Ref<TextInput> owner;
};

// UTF-8 continuation bytes have the form 10xxxxxx. A Hangul syllable takes three bytes, of which
// only the first passes, so Previous goes from 3 to 0.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

size_t Previous(std::string_view text, size_t at) {
  if (at == 0) return at;
  --at;
  while (at > 0 && !StartsCharacter(text[at])) --at;
  return at;
}

size_t Next(std::string_view text, size_t at) {
  if (at >= text.size()) return at;
  ++at;
  while (at < text.size() && !StartsCharacter(text[at])) ++at;
  return at;
}

// The byte is unsigned so that those of multi-byte characters, 0x80 and up, pass the comparison
// with a space.
bool Accepts(TextInput::Kind kind, unsigned char byte) {
  if (kind == TextInput::Kind::Integer) return byte >= '0' && byte <= '9';
  return byte >= ' ' || (byte == '\n' && kind == TextInput::Kind::Lines);
}

}  // namespace

void TextInput::OnAttach() {
  Widget::OnAttach();
  // Typed tags must show as text: OnClick and CaretPen count one glyph for each character of the
  // label.
  if (label) label->SetRich(false);
  caret = content.size();
  ShowText();
}

// Unlike Blur, this drops an unfinished composition and does not call onEndEdit.
void TextInput::OnHide() { ReleaseKeyboard(); }

void TextInput::SetText(std::string text) {
  if (limit > 0) text = Utf16Prefix(text, limit);
  composition.clear();
  // Set before Store, whose ShowText inserts at the caret; an offset past the end would throw.
  caret = text.size();
  Store(std::move(text));
}

bool TextInput::IsFocused() const { return World::Use<Keyboard>().owner == this; }

void TextInput::Focus() {
  if (!interactable || !IsActive() || IsFocused()) return;
  Ref<TextInput>& owner = World::Use<Keyboard>().owner;
  // The former owner commits its composition and reports onEndEdit before the keyboard changes
  // hands.
  if (owner) owner->Blur();
  owner = this;
  Input::SetTyping(true);
  caret = content.size();
  ShowText();
}

void TextInput::Blur() {
  if (!IsFocused()) return;
  // Emptied before the insertion, or the redraw would show the syllable twice.
  Insert(std::exchange(composition, {}));
  ReleaseKeyboard();
  if (onEndEdit) onEndEdit(content);
}

void TextInput::ReleaseKeyboard() {
  if (!IsFocused()) return;
  // Cleared before ShowText, so that ScrollToCaret finds no focus and leaves the label unscrolled.
  World::Use<Keyboard>().owner = {};
  Input::SetTyping(false);
  composition.clear();
  ShowText();
}

void TextInput::OnClick(const PointerEvent& event) {
  if (!IsFocused()) return Focus();
  if (!label || !composition.empty()) return;

  const Vec2 point = Apply(FlatInverse(label->node().matrix()), event.position) - label->BlockOrigin();
  caret = 0;
  for (const auto& glyph : label->Block().glyphs) {
    // Below the bottom of this glyph's line: at size 20 that is 5.6 under the baseline.
    const bool onLaterLine = point.y < glyph.pen.y - glyph.size * (Font::lineHeight - Font::ascent);
    // The caret goes before the first glyph whose middle lies right of the point, or before the
    // newline that ends the line.
    if ((kind != Kind::Lines || !onLaterLine) && (point.x < glyph.pen.x + glyph.advance / 2 || glyph.code == '\n'))
      break;
    caret = Next(content, caret);
  }
}

void TextInput::OnFrame() {
  if (!IsFocused()) return;
  if (Input::WasPointerPressed()) {
    const Ref<Node> hit = Pointer::HitTest(Input::PointerPosition());
    if (!hit || !hit->IsAtOrBelow(node())) return Blur();
  }
  composition = Input::Composition();
  Insert(Input::TypedText());
  // While a syllable is being composed, the keys belong to the input method.
  if (composition.empty()) ObeyKeys();
  ShowText();
}

void TextInput::ObeyKeys() {
  // At the start Previous returns the caret itself, so nothing is erased and Store reports no
  // change.
  if (Input::WasKeyPressed(Key::Backspace)) Erase(Previous(content, caret), caret);
  if (Input::WasKeyPressed(Key::Delete)) Erase(caret, Next(content, caret));
  if (Input::WasKeyPressed(Key::Left)) caret = Previous(content, caret);
  if (Input::WasKeyPressed(Key::Right)) caret = Next(content, caret);
  if (Input::WasKeyPressed(Key::Home)) caret = 0;
  if (Input::WasKeyPressed(Key::End)) caret = content.size();
  if (!Input::WasKeyPressed(Key::Enter)) return;
  if (kind == Kind::Lines) return Insert("\n");
  if (!onSubmit) return Blur();
  onSubmit(content);
}

void TextInput::Insert(std::string_view typed) {
  std::string accepted(typed);
  std::erase_if(accepted, [this](char byte) { return !Accepts(kind, byte); });
  // With a limit of 10 and 8 units held, 2 more fit. Content already over the limit takes none.
  if (limit > 0) accepted = Utf16Prefix(accepted, std::max(0, limit - Utf16Length(content)));
  if (accepted.empty()) return;
  std::string text = content;
  text.insert(caret, accepted);
  caret += accepted.size();
  Store(std::move(text));
}

void TextInput::Erase(size_t from, size_t to) {
  caret = from;
  Store(std::string(content).erase(from, to - from));
}

void TextInput::Store(std::string text) {
  const bool differs = std::exchange(content, text) != text;
  ShowText();
  if (!differs) return;
  // Handlers get the local copy, which stays the same if one of them sets the text again.
  if (onChange) onChange(text);
  changed.Raise(text);
}

void TextInput::ShowText() {
  if (placeholder) placeholder->SetShown(content.empty() && composition.empty());
  if (!label) return;
  label->SetText(std::string(content).insert(caret, composition));
  ScrollToCaret();
}

// On the baseline, in the label's space.
Vec2 TextInput::CaretPen() {
  // The label holds the composition too, so the caret stands after it. Three bytes of text and a
  // three-byte syllable make index 2.
  const std::string_view before = std::string_view(label->text()).substr(0, caret + composition.size());
  const size_t index = std::ranges::count_if(before, StartsCharacter);
  const TextBlock& block = label->Block();
  return label->BlockOrigin() + (index < block.glyphs.size() ? block.glyphs[index].pen : block.endPen);
}

void TextInput::ScrollToCaret() {
  label->scroll = {};
  if (!IsFocused()) return;
  const Vec2 pen = CaretPen();
  const Area room = label->rect().bounds();
  // A pen at 230 in room that ends at 200 scrolls by -32, which keeps the caret's own width
  // visible.
  label->scroll.x = std::min(0.f, room.max.x - caretWidth - pen.x);
  if (kind == Kind::Lines) label->scroll.y = std::max(0.f, room.min.y - pen.y);
}

void TextInput::PaintOver(PaintList& list) {
  // Shown for 32 frames, then hidden for 32.
  if (!label || !IsFocused() || Time::Frame() / blinkFrames % 2 != 0) return;
  const Vec2 pen = ToLocal(Apply(label->node().matrix(), CaretPen()));
  const float size = label->fontSize();
  list.AddColor({pen - Vec2(0, size * (1.1f - Font::ascent)), pen + Vec2(caretWidth, size * Font::ascent)},
                label->color);
}
