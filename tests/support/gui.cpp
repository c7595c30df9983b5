/*
 * Compares widgets with stored images, fills a form with sample controls and reports which of
 * their texts have changed, and starts the test program. AddEveryControl and ChangedTexts belong
 * together: the first writes "old" everywhere, and the second leaves out whatever still says so.
 * Both count on two items in each list-like control.
 */
#include "tests/support/gui.h"

#include <QDir>

#include "platform/forms/application.h"
#include "platform/forms/controls/basic.h"
#include "platform/forms/controls/itemized.h"

namespace support {

using namespace forms;

testing::AssertionResult LooksLike(QWidget& widget, const QString& name) {
  const QString golden = PROJECT_DIR "/tests/golden/" + name + ".png";
  // Both images are brought to the same format, so that only the pixels decide.
  const QImage actual = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The new image is read back just below, so an updating run passes if the save worked.
  if (qEnvironmentVariableIsSet("UPDATE_GOLDEN")) actual.save(golden);
  if (actual == QImage(golden).convertToFormat(QImage::Format_RGB32)) return testing::AssertionSuccess();

  const QString kept = QDir().absoluteFilePath(name + ".actual.png");
  actual.save(kept);
  return testing::AssertionFailure() << kept.toStdString() << " differs from " << golden.toStdString();
}

void AddEveryControl(TestForm& form) {
  const QStringList two = {"old", "old"};
  form.Add<Menu>({u"menu"}, u"old");
  // The frame comes before the controls inside it, which take its address.
  Frame& frame = form.Add<Frame>({u"frame", {120, 360, 2700, 1200}}, u"old");
  form.Add<Label>({u"label", {120, 300, 1000, 255}, {}, &frame}, u"old");
  form.Add<CheckBox>({u"check", {120, 600, 1000, 255}, {}, &frame}, u"old");
  form.Add<OptionButton>({u"option", {120, 870, 1000, 255}, {}, &frame}, u"old");
  form.Add<CommandButton>({u"button", {1350, 300, 1200, 375}, 0, &frame}, u"old", [] {});
  form.Add<TitledPanel>({u"panel", {3000, 360, 1200, 1200}});
  form.Add<TextBox>({u"text", {4320, 450, 1560, 1110}}, u"old");
  form.Add<Toolbar>({u"tbToolBar", {120, 1620, 2700, 420}}, two);
  form.Add<TabStrip>({u"strip", {3000, 1620, 2880, 420}}, two);
  form.Add<ListView>({u"list", {120, 2100, 2700, 1050}}, two);
  form.Add<TabbedControl>({u"tabbed", {3000, 2100, 2880, 1050}}, two);
  form.Add<Grid>({u"grid", {120, 3240, 2700, 1140}}, 2, 2);
  form.Add<Spreadsheet>({u"sheet", {3000, 3240, 2880, 1140}}, 2, 4);
}

// Keys are the widget's object name plus a place: the second header of a list named list is
// "list[1]", and a tooltip ends in ".tip". Texts noted under the same key are joined.
std::map<std::string, std::string> ChangedTexts(Form& form) {
  std::map<std::string, std::string> changed;
  for (const auto& control : form.Controls()) {
    QWidget* widget = &control->Widget();
    const auto note = [&](const std::string& place, const QString& text) {
      if (!text.isEmpty() && text != "old") {
        changed[widget->objectName().toStdString() + place] += text.toStdString();
      }
    };
    const auto note_items = [&](int count, const auto& text_of) {
      for (int i = 0; i < count; ++i) note(QString("[%1]").arg(i).toStdString(), text_of(i));
    };

    note(".tip", widget->toolTip());
    // A widget without one of these properties yields an empty string, so both can be asked of any
    // widget.
    note("", widget->property("text").toString() + widget->property("plainText").toString());
    if (const auto* menu = dynamic_cast<Menu*>(control.get())) {
      note("", QString::fromStdU16String(menu->Caption()));
    }
    if (const auto* bar = qobject_cast<QToolBar*>(widget)) {
      note_items(2, [&](int i) { return bar->actions()[i]->toolTip(); });
    }
    if (const auto* list = qobject_cast<QTreeWidget*>(widget)) {
      note_items(2, [&](int i) { return list->headerItem()->text(i); });
    }
    if (const auto* strip = qobject_cast<QTabBar*>(widget)) {
      note_items(2, [&](int i) { return strip->tabText(i); });
    }
    if (const auto* tabs = qobject_cast<QTabWidget*>(widget)) {
      note_items(2, [&](int i) { return tabs->tabText(i); });
    }
    if (const auto* cells = dynamic_cast<CellTable*>(control.get())) {
      const int columns = cells->Widget().columnCount();
      // Counts through the first two rows cell by cell: with 4 columns, i = 5 is row 1, column 1.
      note_items(2 * columns,
                 [&](int i) { return QString::fromStdU16String(cells->TextAt(i / columns, i % columns)); });
    }
  }
  return changed;
}

}  // namespace support

// The environment must be settled before the application object exists, since Qt reads it at
// start-up. A platform chosen by the caller is kept, but the font configuration is always
// replaced, because the stored images depend on it.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  ::setenv("QT_QPA_PLATFORM", "offscreen", /*replace=*/0);
  ::setenv("FONTCONFIG_FILE", PROJECT_DIR "/tests/golden/fonts.conf", 1);
  // Any scaling taken over from the desktop would change the size of the grabbed images.
  for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"}) {
    ::unsetenv(scaling);
  }
  const forms::Application application("quelvari-test", u"Quelvari");
  return RUN_ALL_TESTS();
}
