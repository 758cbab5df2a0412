// The protocol's command, move and result codes.
#pragma once

namespace casino::text_socket {

struct Commands {
    static constexpr int C_NONE = 0;
    static constexpr int C_CONNECT = 199;
    static constexpr int C_LOGIN = 2;
    static constexpr int C_HTBT = 3;
    static constexpr int C_TABLELIST = 4;
    static constexpr int C_TABLEDETAIL = 6;
    static constexpr int C_MOVE = 7;
    static constexpr int C_LOGOUT = 15;
    static constexpr int C_CHANGE_PASSWORD = 53;

    /// A kind of move, and also the command recorded for its reply.
    static constexpr int M_LEAVETABLE = 9;

    // Results of a password change, for the observer that reads its reply.
    static constexpr int M_CHANGE_PASSWORD = 1;
    static constexpr int M_INVALID_OLD_PASSWORD = 42;
    static constexpr int M_MISMATCH_NEW_REPEAT_PASSWORD = 40;
};

}  // namespace casino::text_socket
