/*
 * Defines the month, week-day and week-of-month option lists, all with integer values, and ties
 * each to its vocabulary in one slot table. The init and free functions hand that table to the
 * shared construct and destroy helpers.
 */
#include "mibdefs/SummerTime.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

constinit KvOptionList MonthOptions;
constinit KvOptionList WeekDayOptions;
constinit KvOptionList WeekOfMonthOptions;

constinit const KvOptionListSlot SummerTimeOptionLists[] = {
    {&MonthOptions, Vocabulary::MonthOptions, KvOptionList::vtInteger},
    {&WeekDayOptions, Vocabulary::WeekDayOptions, KvOptionList::vtInteger},
    {&WeekOfMonthOptions, Vocabulary::WeekOfMonthOptions, KvOptionList::vtInteger},
    {},
};

void InitSummerTimeOptionLists() {
    ConstructOptionLists(SummerTimeOptionLists);
}

void FreeSummerTimeOptionLists() {
    DestroyOptionLists(SummerTimeOptionLists);
}
