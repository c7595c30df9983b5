/*
 * Checks which message box Mostrar_Mensaje shows for each kind, what it answers, and what it does
 * to the title it is given. A ModalDriver reads the open box and presses a key; for kinds without
 * a box it gets no steps. The title is passed as a variable because the call may write to it.
 */
#include "tests/support/gui.h"
#include "ui/modMensajes.h"

namespace ui {
namespace {

using namespace support;
using runtime::Variant;

TEST(Messages, EachKindShowsItsBox) {
  // The answer when there is no choice to report: a box with a single button, or no box at all.
  const Variant none = std::int16_t{0};
  const struct {
    std::uint8_t kind;
    // Anything but 0 puts the box on top with a lone accept button, even for kind 9, which
    // otherwise shows nothing. 256 would pass for 0 if it were cut down to a byte.
    std::int16_t only_information;
    std::string box;
    const char* key;
    Variant result;
  } cases[] = {
      {0, 0, "box | T | question | text | &Sí, &No", "Return", 6},
      {1, 0, "box | T | information | text | D'acord", "Return", none},
      {2, 0, "box | T | exclamation | text | D'acord", "Return", none},
      {3, 0, "box | T | stop | text | D'acord", "Return", none},
      {4, 0, "box | T | exclamation | text | D'acord", "Escape", none},
      {5, 0, "box | T | no icon | text | Reintenta, Cancel·la", "Return", 4},
      {6, 0, "box | T | no icon | text | &Sí, &No, Cancel·la", "Escape", 2},
      {7, 0, "box | T | no icon | text | &Sí, &No", "Alt+N", 7},
      {8, 0, "box | T | stop | text | &Sí, &No", "Return", 6},
      {9, 0, "", nullptr, none},
      {255, 0, "", nullptr, none},
      {1, 1, "box on top | T | information | text | D'acord", "Return", none},
      {0, -1, "box on top | T | exclamation | text | D'acord", "Return", none},
      {9, 256, "box on top | T | exclamation | text | D'acord", "Return", none},
  };
  for (const auto& c : cases) {
    std::string shown;
    std::deque<ModalDriver::Step> steps;
    if (c.key) steps = {[&](QWidget& box) { shown = Describe(box); }, Pressing(c.key)};
    const ModalDriver user(steps);
    std::u16string title = u"T";
    // The plus sign makes the kind print as a number instead of a character.
    EXPECT_EQ(Mostrar_Mensaje(u"text", c.kind, title, c.only_information), c.result) << +c.kind;
    EXPECT_EQ(shown, c.box);
  }
}

TEST(Messages, AnEmptyTitleBecomesTheDefaultInTheCallersVariable) {
  const struct {
    std::u16string given, by_default, after;
    QString shown;
  } cases[] = {{u"", u"", u"", "Quelvari"}, {u"", u"D", u"D", "D"}, {u" ", u"D", u" ", " "}};
  // A title of one blank is not empty and stays. With no default either, the box shows the
  // application's name but the variable remains empty.
  for (const auto& c : cases) {
    strTituloDefecto = c.by_default;
    const ModalDriver user(
        {[&](QWidget& box) { EXPECT_EQ(box.windowTitle(), c.shown); }, Pressing("Return")});
    // Kind 9 opens no box, so the steps serve kind 1 alone, yet the title is filled in for both.
    for (const std::uint8_t kind : {1, 9}) {
      std::u16string title = c.given;
      Mostrar_Mensaje(u"text", kind, title, 0);
      EXPECT_EQ(title, c.after);
    }
  }
  strTituloDefecto.clear();
}

}  // namespace
}  // namespace ui
