"""Reads a calendar file with python3-icalendar and prints its events as JSON.

Each instant is given twice in UTC: as icalendar resolves the TZID by name, and as the file's
own VTIMEZONE component says, so both the zone name and the written rules are checked.
"""
import json
import sys

import icalendar
import pytz


def main(path):
    with open(path, 'rb') as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    zones = {str(c['TZID']): c.to_tz() for c in calendar.walk('VTIMEZONE')}
    events = []
    for event in calendar.walk('VEVENT'):
        item = {}
        for key in ('UID', 'SUMMARY', 'LOCATION', 'DESCRIPTION'):
            item[key] = str(event.get(key)) if key in event else None
        for key in ('DTSTART', 'DTEND'):
            prop = event[key]
            value = prop.dt
            item[key] = value.astimezone(pytz.utc).strftime('%Y-%m-%dT%H:%M:%SZ')
            tzid = prop.params.get('TZID')
            item[key + '_TZID'] = tzid
            if tzid is not None:
                own = zones[tzid].localize(value.replace(tzinfo=None))
                item[key + '_VTIMEZONE'] = own.astimezone(pytz.utc).strftime('%Y-%m-%dT%H:%M:%SZ')
        events.append(item)
    json.dump({'events': events, 'timezones': sorted(zones)}, sys.stdout)


if __name__ == '__main__':
    main(sys.argv[1])
