#pragma once
// The customer the current work is for. Documents use the name and the company
// (the first line of the customer's address) in their summary information.
#include <string>

class CCurrentCustomer {
public:
    std::string m_Name;
    std::string m_Company;
};
