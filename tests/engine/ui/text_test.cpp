/*
 * Checks the counting and cutting of UTF-8 text in UTF-16 units, and then the line breaking,
 * shrinking, typing and alignment of text on a canvas. Lines turns a layout into a string with a
 * bar at each line change. InkOf captures the screen and returns the box round the pixels of one
 * colour, which shows where letters were really drawn.
 */
#include "engine/ui/text.h"

#include "engine/graphics/graphics.h"
#include "engine/ui/utf8.h"
#include "ui_test.h"

namespace tavi {
namespace {

TEST(Utf8, CountsAndCutsInUtf16Units) {
  const std::string_view text = "a\u00e9\U0001F41Fz";
  // The fish needs a surrogate pair: 1 + 1 + 2 + 1 = 5.
  EXPECT_EQ(Utf16Length(text), 5);
  EXPECT_EQ(Utf16Substring(text, 1, 1), "\u00e9");
  // Position 3 falls inside the pair. The part before it keeps the whole fish and the part from it
  // on starts after the fish, so the two pieces join without loss or repetition.
  EXPECT_EQ(Utf16Substring(text, 0, 3), "a\u00e9\U0001F41F");
  EXPECT_EQ(Utf16Substring(text, 3), "z");
  EXPECT_EQ(Utf16Substring(text, 9), "");
  // A stray continuation byte and a sequence that breaks off count as one unit apiece, as does the
  // z between them.
  EXPECT_EQ(Utf16Length("\x80z\xE2\x82"), 3);
}

class TextTest : public UiTest {
 protected:
  TextTest() {
    Show(R"(
- {name: Paper, anchors: stretch, Image: {}}
- {name: Words, size: [220, 200], Text: {fontSize: 40, color: "#000000", alignment: TopLeft}})");
    text = On<Text>("Words");
  }

  /// The letters without their blanks, and "|" between the lines.
  std::string Lines(std::string words) const {
    text->SetText(std::move(words));
    std::string lines;
    int line = 0;
    for (const TextLayout::Letter& letter : text->Layout().letters) {
      // Adds as many bars as the line number has grown, so a blank line, which has no letters,
      // shows as two bars in a row.
      lines.append(letter.line - std::exchange(line, letter.line), '|') += static_cast<char>(letter.character);
    }
    return lines;
  }

  /// The box, on the canvas, of all pixels of that colour.
  static Rect InkOf(Rgba ink) {
    const Pixels screen = Graphics::CaptureScreen();
    Vec2 min(kScreenHeight), max;
    for (int y = 400; y < 750; ++y) {
      for (int x = 200; x < 570; ++x) {
        // The colour has to match exactly, so the blended pixels at a letter's rim do not count.
        if (screen.At(x, y) != ink) continue;
        min = glm::min(min, Vec2(x, y));
        max = glm::max(max, Vec2(x, y));
      }
    }
    // The scan starts well above zero, so a max still at zero means that no pixel matched.
    return max == Vec2() ? Rect() : Rect::Between(min - At(0, 0), max - At(0, 0));
  }

  static constexpr Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
  Ref<Text> text;
};

TEST_F(TextTest, BreaksBetweenWordsAndKeepsWhatIsNotMarkup) {
  EXPECT_EQ(Lines("the tide mirror shines"), "thetide|mirror|shines");
  EXPECT_EQ(Lines("a\n\nb"), "a||b");
  EXPECT_EQ(Lines("mmmmmmmmm"), "mmmmmm|mmm");
  // An unknown tag stays as text, the colour tag vanishes, and the fish is laid out as a question
  // mark. Length still counts it as two: 3 + 2 + 1 = 6.
  EXPECT_EQ(Lines("<b>\U0001F41F<color=#ff0000>x</color>"), "<b>?x");
  EXPECT_EQ(text->Length(), 6);
}

TEST_F(TextTest, CentredLinesLeaveNoWordAlone) {
  EXPECT_EQ(Lines("la la la la la la"), "lalalalala|la");
  text->alignment = Alignment::Center;
  EXPECT_EQ(Lines("la la la la la la"), "lalala|lalala");
  // Evening out works within a paragraph; a line break in the text itself stays where it is.
  EXPECT_EQ(Lines("mmmmm\ni"), "mmmmm|i");
}

TEST_F(TextTest, ShrinksToFitAndPrefersTheRoomThatItNeeds) {
  text->SetText("Tavi looks into the tide mirror and sees the whole wide sea");
  EXPECT_GT(text->PreferredSize().y, 200);
  text->minFontSize = 10;
  // The lower limit allows shrinking, and the text must fit without dropping anywhere near 10.
  EXPECT_LE(text->Layout().size.y, 200);
  EXPECT_GT(text->Layout().fontSize, 25);

  text->node()->SetSize(text->PreferredSize());
  EXPECT_EQ(text->Layout().lineWidths.size(), 1u);
  EXPECT_EQ(text->Layout().fontSize, 40);
}

TEST_F(TextTest, ATypedWordStartsOnTheLineWhereItWillEnd) {
  text->alignment = Alignment::Center;
  text->SetText("the tide <color=#ff0000>Mirror</color>");
  const Rect whole = InkOf(kRed), firstLine = InkOf(kBlack);
  ASSERT_GT(whole.width, 80);
  EXPECT_LT(whole.Max().y, firstLine.y);

  // Nine characters come before the word, so 10 shows just its M; the markup is not counted. The M
  // must stand where it stands in the full text, so lines are broken with the hidden letters
  // included.
  text->SetVisibleLength(10);
  EXPECT_EQ(InkOf(kBlack), firstLine);
  EXPECT_EQ(InkOf(kRed).x, whole.x);
  EXPECT_LT(InkOf(kRed).width, 40);
}

TEST_F(TextTest, IsAlignedInItsRectangleAndRimmed) {
  text->SetText("H");
  EXPECT_TRUE(Rect(-110, 40, 30, 60).Contains(InkOf(kBlack).Center()));
  text->alignment = Alignment::BottomRight;
  text->outline = 4;
  text->outlineColor = {0, 0, 1, 1};
  EXPECT_TRUE(Rect(80, -100, 30, 60).Contains(InkOf(kBlack).Center()));
  // The outline adds 4 on either side, hence 8 to both width and height.
  EXPECT_TRUE(Near(InkOf(kBlue).Size(), InkOf(kBlack).Size() + 8.f, 3));
}

}  // namespace
}  // namespace tavi
