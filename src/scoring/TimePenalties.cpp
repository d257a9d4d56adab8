/*
 * Computes the time and team penalties when the routine clock stops. It reads the clocks as time
 * codes, compares them with the limits of the routine in force, and returns whole-point penalties
 * plus their texts passed through the mark rule. Only technical and free routine states produce a
 * computed result.
 */
#include "scoring/TimePenalties.h"

#include "scoring/Clock.h"
#include "scoring/MarkText.h"

namespace scoring {

namespace {

bool routineTimeFault(long long seconds, const tagRoutineSetup& limits)
{
    if (limits.routineTime > 0) {
        const long long limit = TimeCodeToSeconds(limits.routineTime);
        const long long allowance = TimeCodeToSeconds(limits.allowance);
        // Both bounds are in seconds: with a limit reading as 180 seconds and an allowance reading
        // as 5, times from 175 to 185 pass and 186 is penalised.
        return seconds > limit + allowance || seconds < limit - allowance;
    }
    // Here the two codes are added before conversion, unlike the branch above, which converts each
    // first.
    return seconds >
           TimeCodeToSeconds(static_cast<long long>(limits.allowance) + limits.routineTime);
}

} // namespace

TimePenalties ComputeTimePenalties(const tagEventSetup& event, int routineState,
                                   std::string_view routineClock, std::string_view deckClock,
                                   std::string_view teamClock)
{
    TimePenalties result;
    if (routineState != kTechRoutine && routineState != kFreeRoutine)
        return result;
    const tagRoutineSetup& limits = event.routine(routineState);
    const long long seconds = TimeCodeToSeconds(clockTimeCode(routineClock));
    const int routinePenalty = routineTimeFault(seconds, limits) ? limits.routinePenalty : 0;
    // The deck time is compared as a raw code, not converted to seconds.
    const int deckPenalty = clockTimeCode(deckClock) > limits.deckTime ? limits.deckPenalty : 0;
    const bool teamFault =
        event.eventType == kCombination && clockTimeCode(teamClock) < limits.teamTime;
    result.computed = true;
    result.timePenalty = routinePenalty + deckPenalty;
    result.teamPenalty = teamFault ? limits.teamPenalty : 0;
    // Each penalty is turned into its integer string and then normalised as a mark.
    result.timeText = NormalizeMarkText(std::to_string(result.timePenalty)).text;
    result.teamText = NormalizeMarkText(std::to_string(result.teamPenalty)).text;
    return result;
}

} // namespace scoring
