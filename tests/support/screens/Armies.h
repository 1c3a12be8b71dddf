#pragma once

#include "army/formation/Chunzhen.h"
#include "army/formation/LocalChunzhenItem.h"
#include "support/screens/Session.h"

/// Formations for the tests of everything that sends one.
namespace test {

base::Ref<HX::Chunzhen> formationOf(const QString& panelName);
/// Slots are numbered from 1.
base::Ref<HX::LocalChunzhenItem> slotOf(const QString& panelName, int number);

/// Twelve generals for the twelve slots. Army 0 has those with the most stars, and no two armies share a general.
std::vector<int> sampleGenerals(int army);
/// Puts them into a formation without the picker, with those position words, and returns its army list.
std::vector<int> fillFormation(const QString& panelName, int army, int staffWord = 0, int officersWord = 0);

/// Gives a general of five base stars all else that a leader or an adjutant needs.
void makeOfficer(standin::Player& player, int general);

/// A list as `Session::requests` prints it.
std::string printed(const std::vector<int>& list);

} // namespace test
