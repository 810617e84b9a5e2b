#include "u_typedbox.h"

#include <QComboBox>

void typedbox(QComboBox* box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
}
