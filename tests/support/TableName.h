#pragma once
// Names the cases of a parameterised table after their `name` field.

#include <gtest/gtest.h>

struct TableName
{
    template <typename Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};
