#pragma once
// The "Rank" page: the open event's overall ranking on a grid list, redrawn from the station's
// rank list whenever the ranks are refreshed. An "Age group:" drop-down narrows the list to one
// age group, in the ranking's order, ranked among themselves.

#include <QStringList>
#include <QWidget>

class CKtGridListCtrl;
class QComboBox;
class QLabel;
class RankFilterModel;
class RankList;
class RankModel;

class CSorvDlgRank : public QWidget
{
    Q_OBJECT
public:
    explicit CSorvDlgRank(QWidget* parent = nullptr);
    // `ageGroups`: the event's age-group names in order (empty ones are skipped); the filter
    // keeps its choice while the event offers it.
    void showRanks(const RankList& ranks, const QStringList& ageGroups = {});
    RankModel* model() const { return m_model; }
    CKtGridListCtrl* list() const { return m_list; }
    QComboBox* ageGroupFilter() const { return m_filter; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the page in the installed language.
    void retranslate();
    void offerAgeGroups(const QStringList& ageGroups);
    void applyFilter();

    RankModel* m_model;
    RankFilterModel* m_shown;
    CKtGridListCtrl* m_list;
    QComboBox* m_filter;
    QLabel* m_caption;
    QStringList m_ageGroups;
};
