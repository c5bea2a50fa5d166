// Yarn cartons: a carton enters stock once (an opening carton or a carton line of a weaving
// purchase bill) and leaves it once (an issue to a department, a purchase-return line, a jobwork
// yarn issue line or a yarn despatch challan line), on or after the day it came in. These are the
// checks every form that takes a carton in or out makes; run them inside the transaction that
// writes.
#pragma once

#include <QDate>
#include <QString>

class Connection;

// True when the carton's number stands in any of the movements that take a carton out of stock,
// the movement table `except` (one of the list) passed over.
bool CartonMoved(Connection& connection, const QString& cartonNo, const QString& except = {});

// True when the carton came in: an opening carton or a carton line of a purchase bill.
bool CartonCameIn(Connection& connection, const QString& cartonNo);

// True when the carton came in and has not left.
bool CartonInStock(Connection& connection, const QString& cartonNo);

// The day the carton came in: the date of the purchase bill that bought it. An opening carton
// (in stock since before the year) and a number the store never held have none: invalid.
QDate CartonCameInOn(Connection& connection, const QString& cartonNo);

// The first day any of the movements took the carton out of stock; invalid while none has.
QDate CartonMovedOutOn(Connection& connection, const QString& cartonNo);

// The refusal of a movement of the carton on `date`, before the day it came in (the day itself
// may); empty when it may move then.
QString CartonCameInLater(Connection& connection, const QString& cartonNo, const QDate& date);

// "This Carton No. Already Issued / Returned...": a carton that is not in stock any more.
QString CartonNotInStockMessage();
