#pragma once

// What an import of the older generation's database left out: the
// measurements skipped, by reason, and the local times that fell into a
// daylight-saving gap and were moved to the first valid time after it.
struct dovra2result
{
    int time_missing = 0;      // no time at all
    int time_integer = 0;      // a number where a date and time belong
    int time_unreadable = 0;   // text that is no date and time
    int time_impossible = 0;   // a date or time that does not exist, such as 30 February
    int reference_missing = 0; // no account, parameter or scenario
    int gap_times_moved = 0;   // imported, at the first valid time after the gap

    int skipped() const
    {
        return time_missing + time_integer + time_unreadable + time_impossible + reference_missing;
    }
};
