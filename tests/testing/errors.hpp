#pragma once

#include <qvkx_host/model/messages.hpp>

#include <gtest/gtest.h>

#include <string>

/// Expects the statement to raise a message of exactly this class.
#define EXPECT_RAISES(statement, MessageClass)                                                               \
    EXPECT_THROW(statement, ::foundation::core::except::Exception<MessageClass>)

namespace qvkx::test {

/// The text of the exception that the action throws; empty if it throws none.
template <class Action>
std::string errorText(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

} // namespace qvkx::test
