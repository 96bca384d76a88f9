"""Reads a calendar file with python3-icalendar and prints its events as JSON.

Each instant is given twice in UTC: as icalendar resolves the TZID by name, and as the file's
own VTIMEZONE component says, so both the zone name and the written rules are checked. Every
component below the calendar is also listed with its own properties as icalendar writes them.
"""
import json
import re
import sys

import icalendar
import pytz


# Properties whose comma-separated values mean the same as one property per value; libical
# writes them one per value.
LIST_PROPERTIES = ('CATEGORIES', 'RESOURCES')


def own_properties(component):
    """The component's properties, with their parameters, as sorted content lines; a list
    property gives one line per value."""
    lines = []
    for name, values in component.items():
        for value in values if isinstance(values, list) else [values]:
            params = value.params.to_ical().decode() if hasattr(value, 'params') else ''
            text = value.to_ical()
            text = text.decode() if isinstance(text, bytes) else text
            for each in re.split(r'(?<!\\),', text) if name in LIST_PROPERTIES else [text]:
                lines.append(name + (';' + params if params else '') + ':' + each)
    return sorted(lines)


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
    components = [{'name': c.name, 'properties': own_properties(c)} for c in calendar.walk() if c is not calendar]
    json.dump({'events': events, 'timezones': sorted(zones), 'components': components}, sys.stdout)


if __name__ == '__main__':
    main(sys.argv[1])
