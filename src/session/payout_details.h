// The payout table that the server pushes as "payoutdetails": `engine.shared<WheelGamesPayoutDetails>()`.
#pragma once

#include "platform/net/params.h"

namespace casino {

struct WheelGamesPayoutDetails {
    double straightBet = 0;
    double splitBet = 0;
    double streetBet = 0;
    double carnorBet = 0;
    double dozenBet = 0;
    double sixBet = 0;
    double evenoddBet = 0;
    double zeroBet = 0;  ///< No reply carries it.
    double doublezerosplitBet = 0;
    double doublezeroonerowBet = 0;
    ParamObject insidebets;
    ParamObject outsidebets;
    bool amwheel = false;
    int wheeltype = 0;

    /// Throws ParamError at the first key that is missing or mistyped; the values before it are kept.
    void handlPayoutDetails(const ParamObject& reply) {
        amwheel = reply.getBool("aw");
        wheeltype = reply.getInt("wt");
        insidebets = reply.getObject("insideBets");
        outsidebets = reply.getObject("outsideBets");
        straightBet = insidebets.getDouble("STRAIGHTBETSPAY");
        splitBet = insidebets.getDouble("SPLITBETSPAY");
        streetBet = insidebets.getDouble("STREETBETSPAY");
        carnorBet = insidebets.getDouble("CORNERBETSPAY");
        sixBet = insidebets.getDouble("LINEBETSPAY");
        doublezeroonerowBet = insidebets.getDouble("DOUBLEZEROONEROWPAY");
        doublezerosplitBet = insidebets.getDouble("DOUBLEZEROSPLITPAY");
        dozenBet = outsidebets.getDouble("DOZEN");
        evenoddBet = outsidebets.getDouble("EVENODD");
    }
};

}  // namespace casino
