#include "platform/forms/controls/itemized.h"

#include <QHeaderView>

namespace forms {

using runtime::ToInteger;
using runtime::Variant;

Toolbar::Toolbar(QWidget& parent, const Placement& placement, const QStringList& buttons)
    : ControlOf(parent, placement) {
  for (const QString& caption : buttons) Widget().addAction(caption);
  ExposeItemText(u"Buttons.ToolTipText", 1, [this](const QString& text, const Subscripts& at) {
    const QList<QAction*> all = Widget().actions();
    all[Position(at[0], 1, static_cast<int>(all.size()))]->setToolTip(text);
  });
}

ListView::ListView(QWidget& parent, const Placement& placement, const QStringList& headers)
    : ControlOf(parent, placement) {
  Widget().setRootIsDecorated(false);
  Widget().setHeaderLabels(headers);
  ExposeItemText(u"ColumnHeaders.Text", 1, [this](const QString& text, const Subscripts& at) {
    Widget().headerItem()->setText(Position(at[0], 1, Widget().columnCount()), text);
  });
}

TabStrip::TabStrip(QWidget& parent, const Placement& placement, const QStringList& tabs)
    : ControlOf(parent, placement) {
  for (const QString& caption : tabs) Widget().addTab(caption);
  ExposeItemText(u"Tabs.Caption", 1, [this](const QString& text, const Subscripts& at) {
    Widget().setTabText(Position(at[0], 1, Widget().count()), text);
  });
}

TabbedControl::TabbedControl(QWidget& parent, const Placement& placement, const QStringList& tabs)
    : ControlOf(parent, placement) {
  for (const QString& caption : tabs) Widget().addTab(new QWidget, caption);
  Expose(u"Tab", 0, [this](const Variant& tab, const Subscripts&) {
    Widget().setCurrentIndex(Position(ToInteger(tab), 0, Widget().count()));
  });
  ExposeText(u"Caption", [this](const QString& text) { Widget().setTabText(Widget().currentIndex(), text); });
}

CellTable::CellTable(QWidget& parent, const Placement& placement, int rows, int columns)
    : ControlOf(parent, placement) {
  Widget().setRowCount(rows - 1);
  Widget().setColumnCount(columns);
  Widget().verticalHeader()->hide();
  for (int column = 0; column < columns; ++column) {
    Widget().setHorizontalHeaderItem(column, new QTableWidgetItem);
    for (int row = 1; row < rows; ++row) Widget().setItem(row - 1, column, new QTableWidgetItem);
  }
}

std::u16string CellTable::TextAt(int row, int column) const {
  return Cell(row, column).text().toStdU16String();
}

QTableWidgetItem& CellTable::Cell(int row, int column) const {
  column = Position(column, 0, Widget().columnCount());
  return row == 0 ? *Widget().horizontalHeaderItem(column)
                  : *Widget().item(Position(row, 1, Widget().rowCount()), column);
}

Grid::Grid(QWidget& parent, const Placement& placement, int rows, int columns)
    : CellTable(parent, placement, rows, columns) {
  ExposeItemText(u"TextMatrix", 2,
                 [this](const QString& text, const Subscripts& at) { Cell(at[0], at[1]).setText(text); });
}

Spreadsheet::Spreadsheet(QWidget& parent, const Placement& placement, int rows, int columns)
    : CellTable(parent, placement, rows, columns) {
  Expose(u"Row", 0,
         [this, rows](const Variant& row, const Subscripts&) { row_ = Position(ToInteger(row), 0, rows); });
  Expose(u"Col", 0, [this, columns](const Variant& column, const Subscripts&) {
    column_ = Position(ToInteger(column), 0, columns);
  });
  ExposeText(u"Text", [this](const QString& text) { Cell(row_, column_).setText(text); });
}

}  // namespace forms
