#pragma once

#include <QStatusBar>

class QLabel;

// The status bar's three panels, which act as buttons.
class MainStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit MainStatusBar(QWidget *parent = nullptr);

    // Panels are counted from 1.
    QLabel *panel(int index) const;
    int panelCount() const { return int(m_panels.size()); }

signals:
    void PanelClick(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QLabel *> m_panels;
};
