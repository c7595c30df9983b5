#pragma once

#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>

#include "platform/forms/control.h"

// The controls that are made of buttons, columns, tabs or cells. Each names the members that Control::Set
// reaches.
namespace forms {

// Buttons(n).ToolTipText, from 1.
class Toolbar : public ControlOf<QToolBar> {
 public:
  Toolbar(QWidget& parent, const Placement& placement, const QStringList& buttons);
};

// ColumnHeaders(n).Text, from 1.
class ListView : public ControlOf<QTreeWidget> {
 public:
  ListView(QWidget& parent, const Placement& placement, const QStringList& headers);
};

// Tabs(n).Caption, from 1.
class TabStrip : public ControlOf<QTabBar> {
 public:
  TabStrip(QWidget& parent, const Placement& placement, const QStringList& tabs);
};

// Tab, from 0, selects the current tab; Caption is that tab's.
class TabbedControl : public ControlOf<QTabWidget> {
 public:
  TabbedControl(QWidget& parent, const Placement& placement, const QStringList& tabs);
};

// Cells counted from 0, where row 0 holds the headings.
class CellTable : public ControlOf<QTableWidget> {
 public:
  std::u16string TextAt(int row, int column) const;

 protected:
  CellTable(QWidget& parent, const Placement& placement, int rows, int columns);

  QTableWidgetItem& Cell(int row, int column) const;
};

// TextMatrix(row, column).
class Grid : public CellTable {
 public:
  Grid(QWidget& parent, const Placement& placement, int rows, int columns);
};

// Row and Col select the current cell; Text is that cell's.
class Spreadsheet : public CellTable {
 public:
  Spreadsheet(QWidget& parent, const Placement& placement, int rows, int columns);

 private:
  int row_ = 1;
  int column_ = 1;
};

}  // namespace forms
