#pragma once
// A small meet to import into: a solo event with age groups and a date, a team event, the team
// "Orcas" and Ann Lee of the Orcas already in the solo's technical routine.

#include "data/AffiliationTable.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "support/TempDatabase.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

struct SmallMeet
{
    int soloId = -1;
    int teamId = -1;
    int orcasId = -1;
};

inline SmallMeet makeSmallMeet(CVelADOConnection& c)
{
    SmallMeet m;
    tagEventSetup solo;
    solo.title = "Solo 13-15";
    solo.eventType = kSolo;
    solo.date = "7/4/2026";
    solo.techPct = 50;
    solo.freePct = 50;
    solo.ageGroups = {"12 & Under", "13-15", "16-18"};
    solo.tech.judges = solo.free.judges = 5;
    solo.tech.panels = solo.free.panels = 2;
    EXPECT_TRUE(data::createEvent(c, solo, m.soloId));
    tagEventSetup team = solo;
    team.title = "Team Open";
    team.eventType = kTeam;
    team.ageGroups = {};
    EXPECT_TRUE(data::createEvent(c, team, m.teamId));
    EXPECT_TRUE(data::addAffiliation(c, "Orcas", "ORC", m.orcasId));
    tagDRAWREC ann;
    ann.drawOrder = 1;
    ann.drawNumber = 4;
    ann.lastName = "Lee";
    ann.firstName = "Ann";
    ann.affilId = m.orcasId;
    ann.ageGroup = "13-15";
    EXPECT_TRUE(data::insertDrawRec(c, m.soloId, kTechRoutine, ann));
    return m;
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
