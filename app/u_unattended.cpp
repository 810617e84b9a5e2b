#include "u_unattended.h"

tunattendednotifier::tunattendednotifier(std::ostream& out) : out_(out) {}

void tunattendednotifier::showmessage(const std::string& text)
{
    out_ << "riVAvudoz: " << text << std::endl;
    ++reported_;
}

tanswer tunattendednotifier::ask(const std::string&, const std::string&, taskbuttons)
{
    return tanswer::cancel;
}
